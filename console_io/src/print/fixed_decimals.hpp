// Fixed-point decimals of a double in integer arithmetic: what "%.*f"
// prints, and the fewest decimals that read back within 1e-9, without
// printing or reading any text.
#pragma once

#include <cstddef>
#include <cstdint>

namespace console_io::detail {

// The decimal count's rule: the fewest decimals, tried from 0 to
// most_decimals_tried, whose text reads back strictly within
// decimal_count_tolerance of the value; one more than the most when none
// does. The fixed-point digits work it out in integers by the same rule.
inline constexpr double decimal_count_tolerance = 1e-9;
inline constexpr std::int16_t most_decimals_tried = 9;

// The most decimals write_fixed takes; more go through the exact digits
// (float_directives.cpp).
inline constexpr int most_fixed_decimals = 18;

// The fewest decimals, 0 to 9, with which "%.*f" of the value, read back
// (and, for a float, rounded to float), comes strictly within 1e-9 of it;
// 10 when none does. The value must be finite.
std::int16_t fixed_decimal_count(double value);
std::int16_t fixed_decimal_count(float value);

// Writes the value as "%.*f" with this many decimals writes it in the
// classic locale, NUL-terminated; returns the length, or 0 when the value
// is not finite, |value| >= 2^63, decimals is above most_fixed_decimals or
// the text does not fit, and the caller formats it otherwise.
std::size_t write_fixed(double value, int decimals, char* text, std::size_t capacity);

// Both at once: the value written with its fewest decimals, which are set,
// and its whole digits grouped with commas when grouped is true; the
// length, or 0 as for write_fixed (the count is set all the same). A
// float's digits are those of the double it converts to.
std::size_t write_fewest_fixed(double value, bool grouped, char* text, std::size_t capacity, std::int16_t& decimals);
std::size_t write_fewest_fixed(float value, bool grouped, char* text, std::size_t capacity, std::int16_t& decimals);

}  // namespace console_io::detail
