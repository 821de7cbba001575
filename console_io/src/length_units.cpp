#include "length_units.hpp"

#include <cstddef>

namespace console_io::detail {

namespace {

constexpr LengthUnit inch = {"in", 254};
constexpr LengthUnit foot = {"ft", 3048};
constexpr LengthUnit millimetre = {"mm", 10};
constexpr LengthUnit centimetre = {"cm", 100};
constexpr LengthUnit metre = {"m", 10000};

struct Spelling {
  const char* text;  // lower case
  const LengthUnit* unit;
};

// 25.4 mm to the inch and 12 inches to the foot, exactly.
constexpr Spelling spellings[] = {
    {"in", &inch},
    {"inch", &inch},
    {"inches", &inch},
    {"\"", &inch},
    {"ft", &foot},
    {"'", &foot},
    {"mm", &millimetre},
    {"millimetre", &millimetre},
    {"millimetres", &millimetre},
    {"millimeter", &millimetre},
    {"millimeters", &millimetre},
    {"cm", &centimetre},
    {"m", &metre},
};

constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where the spelling ends in text when text begins with it, letters in any
// case; null otherwise.
const char* after_spelling(const char* text, const char* spelling) {
  for (; *spelling != '\0'; ++spelling, ++text) {
    if (lower(*text) != *spelling) {
      return nullptr;
    }
  }
  return text;
}

std::uint32_t greatest_common_divisor(std::uint32_t a, std::uint32_t b) {
  while (b != 0) {
    const std::uint32_t rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

}  // namespace

const LengthUnit* unit_named(const char* units) {
  for (const Spelling& spelling : spellings) {
    const char* end = after_spelling(units, spelling.text);
    if (end != nullptr && *end == '\0') {
      return spelling.unit;
    }
  }
  return nullptr;
}

const LengthUnit* unit_written(const char* text, const char*& end) {
  while (*text == ' ' || *text == '\t') {
    ++text;
  }
  for (const Spelling& spelling : spellings) {
    const char* after = after_spelling(text, spelling.text);
    // A word ends where no letter follows; the symbols end where they stand.
    if (after != nullptr && !(is_letter(spelling.text[0]) && is_letter(*after))) {
      end = after;
      return spelling.unit;
    }
  }
  return nullptr;
}

UnitFactor factor_between(const LengthUnit& from, const LengthUnit& to) {
  const std::uint32_t common = greatest_common_divisor(from.tenths_of_millimetre, to.tenths_of_millimetre);
  return {from.tenths_of_millimetre / common, to.tenths_of_millimetre / common};
}

}  // namespace console_io::detail
