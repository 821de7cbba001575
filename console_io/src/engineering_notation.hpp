#pragma once

#include <cstddef>

namespace console_io::detail {

// Rewrites a float or double value as a fixed-point
// mantissa, a blank, a capital E and an exponent that is a multiple of
// three: "12.5 E-3", "123.456 E3". Writes the form into text and returns the
// length of its mantissa, the only part that digit grouping may touch; 0
// when the value keeps the text it was first formatted with (infinities and
// not-a-number values), in which case text is left alone.
std::size_t write_engineering_notation(float value, char* text, std::size_t capacity);
std::size_t write_engineering_notation(double value, char* text, std::size_t capacity);

}  // namespace console_io::detail
