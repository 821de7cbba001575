// The fewest decimals that reproduce a float or double value.
#pragma once

#include <cstdint>

namespace console_io::detail {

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
