// The fewest decimals that reproduce a float or double value.
#pragma once

#include <cstdint>

namespace console_io::detail {

// The decimal count's rule: the fewest decimals, tried from 0 to
// most_decimals_tried, whose text reads back strictly within
// decimal_count_tolerance of the value; one more than the most when none
// does. The fixed-point digits work it out in integers by the same rule.
inline constexpr double decimal_count_tolerance = 1e-9;
inline constexpr std::int16_t most_decimals_tried = 9;

// The fewest decimals, 0 to 9, with which the value printed with the
// conversion letter and read back comes within 1e-9 of itself, compared in
// the value's own precision; 10 when none does. 0 for an infinity or
// not-a-number value.
std::int16_t decimal_count(float value, char letter);
std::int16_t decimal_count(double value, char letter);

// The letter ndp tries for a specification: its type letter, or "f" for a
// specification that has none ("d").
char trial_letter(const char* spec);

}  // namespace console_io::detail
