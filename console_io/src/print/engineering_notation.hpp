#pragma once

#include <cstddef>

namespace console_io::detail {

// Writes a finite float or double value as a fixed-point mantissa, a blank,
// a capital E and an exponent that is a multiple of three: "12.5 E-3",
// "123.456 E3". Returns the length of the mantissa, the only part that
// digit grouping may touch, and sets length to the whole form's; 0 for an
// infinity or a not-a-number value, which have no such form, and when the
// form does not fit in capacity (text may then hold part of it).
std::size_t write_engineering_notation(float value, char* text, std::size_t capacity, std::size_t& length);
std::size_t write_engineering_notation(double value, char* text, std::size_t capacity, std::size_t& length);

}  // namespace console_io::detail
