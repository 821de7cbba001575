#pragma once

#include <cstddef>

namespace console_io::detail {

// Puts a "," before every three integral digits of the number that stands
// in the first scope characters of text (its digits together, after any
// blanks and sign), in place: "1234567.891" becomes
// "1,234,567.891". What follows the scope (an exponent) moves right with
// the insertions and is never changed. length is the text's length and
// capacity its size. Returns the new length; 0 when the commas would not
// fit, and then the text is as it was.
std::size_t group_digits(char* text, std::size_t length, std::size_t capacity, std::size_t scope);

}  // namespace console_io::detail
