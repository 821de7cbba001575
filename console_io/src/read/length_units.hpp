// The units of length that an answer may be written in: a number followed
// by one of them is converted to the question's unit, when the question's
// units text names one too.
#pragma once

#include <cstddef>
#include <cstdint>

namespace console_io::detail {

struct LengthUnit {
  char symbol[3];                      // how the library names it: "in", "ft", "mm", "cm", "m"
  std::uint32_t tenths_of_millimetre;  // 254 for the inch: every factor between two is exact
  std::size_t index;                   // its place among the units
};

// The unit that a question's units text names, letters in any case ("in",
// "Inches", "MM", `"`); null when it names none.
const LengthUnit* unit_named(const char* units);

// The unit written at text, after blanks or tabs, as a word that no letter
// follows ("mm", "1.2 mm thick", `0.035"`); null when there is none, and
// then end is untouched. Sets end just past the unit.
const LengthUnit* unit_written(const char* text, const char*& end);

// The factor from one unit to another, in lowest terms: a value in from
// times numerator / denominator is the value in to.
struct UnitFactor {
  std::uint32_t numerator;
  std::uint32_t denominator;
};
UnitFactor factor_between(const LengthUnit& from, const LengthUnit& to);

}  // namespace console_io::detail
