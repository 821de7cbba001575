#pragma once

#include <cstddef>
#include <cstdint>

#include "numbers/decimal_digits.hpp"

namespace console_io::detail {

// Puts a "," before every three integral digits of the number that stands
// in the first scope characters of text (its digits together, after any
// blanks and sign), in place: "1234567.891" becomes
// "1,234,567.891". What follows the scope (an exponent) moves right with
// the insertions and is never changed. length is the text's length and
// capacity its size. Returns the new length; 0 when the commas would not
// fit, and then the text is as it was.
std::size_t group_digits(char* text, std::size_t length, std::size_t capacity, std::size_t scope);

// The commas that count integral digits take: one before every three
// from their end.
constexpr std::size_t commas_among(std::size_t count) { return count > 3 ? (count - 1) / 3 : 0; }

// The same rule for a writer that knows its integral digits' count, the
// commas put in as the digits are written, with no search and no move:
// the count digits of n (leading zeros included) ending at end, three
// digits and a comma a step.
inline void write_grouped_digits(std::uint64_t n, std::size_t count, char* end) {
  constexpr std::uint64_t thousand = 1000;
  for (; count > 3; count -= 3) {
    const std::uint64_t rest = n / thousand;
    write_last_digits_of_part(static_cast<std::uint32_t>(n - rest * thousand), 3, end);
    end -= 4;
    *end = ',';
    n = rest;
  }
  write_last_digits_of_part(static_cast<std::uint32_t>(n), count, end);
}

}  // namespace console_io::detail
