/*
 * Turns a written unit of length into a row of one fixed table, and any two rows into an exact
 * ratio. unit_written is the single reader: it takes the quote marks itself and leaves words to
 * unit_spelt, while unit_named wraps it and accepts a text only if the unit fills it. Words are
 * compared as packed 64-bit numbers, not as strings. The ratios are worked out at compile time and
 * looked up by each unit's index, so a unit's index must equal its position in the units array.
 */
#include "read/length_units.hpp"

#include "read/answer_scan.hpp"

#include <cstddef>

namespace console_io::detail {

namespace {

// In the order of units_by_size's rows.
constexpr LengthUnit units[] = {{"in", 254, 0}, {"ft", 3048, 1}, {"mm", 10, 2}, {"cm", 100, 3}, {"m", 10000, 4}};
constexpr std::size_t unit_count = sizeof units / sizeof units[0];
constexpr const LengthUnit& inch = units[0];
constexpr const LengthUnit& foot = units[1];
constexpr const LengthUnit& millimetre = units[2];
constexpr const LengthUnit& centimetre = units[3];
constexpr const LengthUnit& metre = units[4];

constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first eight letters of a word in lower case, one byte each from the
// lowest: two words of at most eight letters are the same word when these
// are the same number.
constexpr std::uint64_t packed(const char* word) {
  // "in" gives 0x6e69: the first letter sits in the lowest byte, the order in which unit_spelt
  // builds its number while it scans.
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 8 && word[i] != '\0'; ++i) {
    bits |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
  }
  return bits;
}

constexpr std::uint64_t spelling_in = packed("in");
constexpr std::uint64_t spelling_inch = packed("inch");
constexpr std::uint64_t spelling_inches = packed("inches");
constexpr std::uint64_t spelling_ft = packed("ft");
constexpr std::uint64_t spelling_mm = packed("mm");
constexpr std::uint64_t spelling_cm = packed("cm");
constexpr std::uint64_t spelling_m = packed("m");
constexpr std::uint64_t spelling_millimet = packed("millimet");

struct Spelt {
  const LengthUnit* unit;
  std::size_t length;
};

// Each byte's letter in lower case, 0 for a byte that is no letter.
struct LetterTable {
  unsigned char lower[256];
};

constexpr LetterTable make_letter_table() {
  LetterTable table{};
  for (int c = 0; c < 256; ++c) {
    const char byte = static_cast<char>(c);
    // Bytes above 127 become negative where char is signed, and count as no letter either way.
    table.lower[c] = is_letter(byte) ? static_cast<unsigned char>(lower(byte)) : 0;
  }
  return table;
}

constexpr LetterTable letter_table = make_letter_table();

// The unit that text begins with as a whole word (no letter follows), in
// any case: in, inch, inches; ft; mm, millimetre(s), millimeter(s); cm; m.
Spelt unit_spelt(const char* text) {
  constexpr std::size_t longest = 11;  // "millimetres"
  std::uint64_t word = 0;
  std::size_t length = 0;
  // The terminator's entry is 0 too, so the scan cannot run past the end of the text.
  for (unsigned char letter = 0; (letter = letter_table.lower[static_cast<unsigned char>(text[length])]) != 0;
       ++length) {
    // A twelfth letter rules out every spelling, so a long word is dropped without being read to
    // its end.
    if (length == longest) {
      return {nullptr, 0};
    }
    if (length < 8) {
      word |= std::uint64_t{letter} << (8 * length);
    }
  }
  const LengthUnit* unit = nullptr;
  // The bare word "millimet" has eight letters and comes here, where it matches nothing.
  if (length <= 8) {
    if (word == spelling_in || word == spelling_inch || word == spelling_inches) {
      unit = &inch;
    } else if (word == spelling_ft) {
      unit = &foot;
    } else if (word == spelling_mm) {
      unit = &millimetre;
    } else if (word == spelling_cm) {
      unit = &centimetre;
    } else if (word == spelling_m) {
      unit = &metre;
    }
  } else if (word == spelling_millimet) {
    // millimetre, millimeter, and either with an s.
    const char ending[] = {lower(text[8]), lower(text[9]), length == 11 ? lower(text[10]) : 's'};
    // After nine letters text[9] is the byte that stopped the scan, no letter, so "millimetr"
    // fails both pairs.
    const bool re_or_er = (ending[0] == 'r' && ending[1] == 'e') || (ending[0] == 'e' && ending[1] == 'r');
    unit = re_or_er && ending[2] == 's' ? &millimetre : nullptr;
  }
  return {unit, length};
}

// Euclid's method: 254 and 10 go through (10, 4), (4, 2) and (2, 0), giving 2.
constexpr std::uint32_t greatest_common_divisor(std::uint32_t a, std::uint32_t b) {
  while (b != 0) {
    const std::uint32_t rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

struct FactorTable {
  UnitFactor factors[unit_count][unit_count];
};

constexpr FactorTable make_factor_table() {
  FactorTable table{};
  for (std::size_t from = 0; from < unit_count; ++from) {
    for (std::size_t to = 0; to < unit_count; ++to) {
      const std::uint32_t common =
          greatest_common_divisor(units[from].tenths_of_millimetre, units[to].tenths_of_millimetre);
      // Inch to millimetre is 254/10 divided by 2, or 127/5; foot to inch is 3048/254, or 12/1.
      table.factors[from][to] = {units[from].tenths_of_millimetre / common, units[to].tenths_of_millimetre / common};
    }
  }
  return table;
}

constexpr FactorTable factor_table = make_factor_table();

}  // namespace

const LengthUnit* unit_named(const char* units_text) {
  const char* end = nullptr;
  // unit_written would skip a leading blank, so it is refused here first.
  const LengthUnit* unit = *units_text == ' ' || *units_text == '\t' ? nullptr : unit_written(units_text, end);
  // end is set only when a unit was found, so the null test has to come first.
  return unit != nullptr && *end == '\0' ? unit : nullptr;
}

const LengthUnit* unit_written(const char* text, const char*& end) {
  text = skip_blanks(text);
  if (*text == '"' || *text == '\'') {
    end = text + 1;
    return *text == '"' ? &inch : &foot;
  }
  const Spelt spelt = unit_spelt(text);
  if (spelt.unit != nullptr) {
    end = text + spelt.length;
  }
  return spelt.unit;
}

UnitFactor factor_between(const LengthUnit& from, const LengthUnit& to) {
  return factor_table.factors[from.index][to.index];
}

}  // namespace console_io::detail
