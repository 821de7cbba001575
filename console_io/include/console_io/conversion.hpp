// Conversion specifications, the type codes they name, and the slot type of
// each code.
//
// A conversion specification is a short text in the letters of formatted
// printing ("lf", "d", "%hu"). It is classified by the letters it holds
// anywhere, not by where they stand: "lf in" is a double because of its "l"
// and its "f", whatever the "in" was meant to say.
#pragma once

#include <cstddef>
#include <cstdint>

namespace console_io {

// What cf answers; each code fixes the type of the value slot (slot_types).
inline constexpr std::int8_t code_char = 0;
inline constexpr std::int8_t code_string = 1;
inline constexpr std::int8_t code_short = 2;
inline constexpr std::int8_t code_unsigned_short = 3;
inline constexpr std::int8_t code_int = 4;
inline constexpr std::int8_t code_unsigned = 5;
inline constexpr std::int8_t code_long = 6;
inline constexpr std::int8_t code_unsigned_long = 7;
inline constexpr std::int8_t code_float = 8;
inline constexpr std::int8_t code_double = 9;
// Any negative code (-1 or -3) means the specification names no type.

// The conversion letters of the floating-point types; the earliest of them
// in a specification is its type letter.
inline constexpr const char* float_letters = "eEfFgG";

namespace detail {

// Whether c is one of float_letters (written out, so that the one-pass
// scans below cost a comparison or two a character).
constexpr bool is_float_letter(char c) noexcept {
  switch (c) {
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
      return true;
    default:
      return false;
  }
}

static_assert(
    [] {
      for (const char* letter = float_letters; *letter != '\0'; ++letter) {
        if (!is_float_letter(*letter)) {
          return false;
        }
      }
      return !is_float_letter('d') && !is_float_letter('l');
    }(),
    "is_float_letter names the letters of float_letters");

// The type letter: the earliest character of spec that is one of
// float_letters; null when there is none.
constexpr const char* type_letter(const char* spec) noexcept {
  for (; *spec != '\0'; ++spec) {
    if (is_float_letter(*spec)) {
      return spec;
    }
  }
  return nullptr;
}

}  // namespace detail

// The conversion type code of a specification, without cf's message.
//
// "c" anywhere is char (0) and otherwise "s" anywhere is string (1); for
// any other specification the code is
//
//   base + h + l,  base: -1 none, 4 "d" or "i", 5 "u", 8 any of "eEfFgG"
//                        (the later one wins: u over d, a float letter over both)
//                  h:    -2 with an "h"
//                  l:    with an "l" or "L", +1 when base + h is 8, else +2
//
// Some results are surprising but are what the letters say: "l" is 1, a
// string; "hf" is 6, a long; "h" is -3 and "hl" -1, no type; "hlf" is 8.
namespace detail {

// The letters classify looks for, as bits, so that one pass over a
// specification gathers them with a table look-up and an or a character.
enum SpecLetter : unsigned {
  letter_c = 1U << 0,
  letter_s = 1U << 1,
  letter_d = 1U << 2,  // "d" or "i"
  letter_u = 1U << 3,
  letter_h = 1U << 4,
  letter_l = 1U << 5,      // "l" or "L"
  letter_float = 1U << 6,  // any of float_letters
};

constexpr unsigned spec_letter(char c) noexcept {
  switch (c) {
    case 'c':
      return letter_c;
    case 's':
      return letter_s;
    case 'd':
    case 'i':
      return letter_d;
    case 'u':
      return letter_u;
    case 'h':
      return letter_h;
    case 'l':
    case 'L':
      return letter_l;
    default:
      return is_float_letter(c) ? letter_float : 0U;
  }
}

struct SpecLetterTable {
  unsigned char bits[256];
};

constexpr SpecLetterTable make_spec_letter_table() noexcept {
  SpecLetterTable table{};
  for (int c = 0; c < 256; ++c) {
    table.bits[c] = static_cast<unsigned char>(spec_letter(static_cast<char>(c)));
  }
  return table;
}

inline constexpr SpecLetterTable spec_letter_table = make_spec_letter_table();

// "lf" and "le", a double's own specifications and the usual ones, are
// known by their two bytes, without a pass over them.
constexpr bool is_bare_double(const char* spec) noexcept {
  return spec[0] == 'l' && (spec[1] == 'f' || spec[1] == 'e') && spec[2] == '\0';
}

}  // namespace detail

constexpr std::int8_t classify(const char* spec) noexcept {
  if (detail::is_bare_double(spec)) {
    return code_double;
  }
  unsigned letters = 0;
  for (; *spec != '\0'; ++spec) {
    letters |= detail::spec_letter_table.bits[static_cast<unsigned char>(*spec)];
  }
  if ((letters & detail::letter_c) != 0) {
    return code_char;
  }
  if ((letters & detail::letter_s) != 0) {
    return code_string;
  }
  int code = (letters & detail::letter_float) != 0 ? 8
             : (letters & detail::letter_u) != 0   ? 5
             : (letters & detail::letter_d) != 0   ? 4
                                                   : -1;
  if ((letters & detail::letter_h) != 0) {
    code -= 2;
  }
  if ((letters & detail::letter_l) != 0) {
    code += (code == 8) ? 1 : 2;
  }
  return static_cast<std::int8_t>(code);
}

// One row per conversion type code: the width of its slot.
struct slot_row {
  std::size_t width;  // bytes of the caller's variable; 0 for a string buffer
};

inline constexpr slot_row slot_types[] = {
    {sizeof(signed char)},    // 0 char: one signed byte
    {0},                      // 1 string: a char buffer of at least 40 bytes
    {sizeof(std::int16_t)},   // 2 short
    {sizeof(std::uint16_t)},  // 3 unsigned short
    {sizeof(std::int16_t)},   // 4 int
    {sizeof(std::uint16_t)},  // 5 unsigned
    {sizeof(std::int32_t)},   // 6 long
    {sizeof(std::uint32_t)},  // 7 unsigned long
    {sizeof(float)},          // 8 float
    {sizeof(double)},         // 9 double
};

// The row of a code, or null for a code that names no type.
constexpr const slot_row* slot_type(std::int8_t code) noexcept {
  return code >= 0 && static_cast<std::size_t>(code) < sizeof slot_types / sizeof slot_types[0] ? &slot_types[code]
                                                                                                : nullptr;
}

// The C++ type of a code's slot, handed to a visitor as a value of
// slot_tag<T>; a string is slot_tag<char*>. Every code but a negative one
// has a type, and a visitor is called only with one.
template <typename Value>
struct slot_tag {
  using type = Value;
};

template <typename Visitor, typename Otherwise>
constexpr auto with_slot_type(std::int8_t code, Visitor&& visit, Otherwise&& otherwise) {
  switch (code) {
    case code_char:
      return visit(slot_tag<signed char>{});
    case code_string:
      return visit(slot_tag<char*>{});
    case code_short:
    case code_int:
      return visit(slot_tag<std::int16_t>{});
    case code_unsigned_short:
    case code_unsigned:
      return visit(slot_tag<std::uint16_t>{});
    case code_long:
      return visit(slot_tag<std::int32_t>{});
    case code_unsigned_long:
      return visit(slot_tag<std::uint32_t>{});
    case code_float:
      return visit(slot_tag<float>{});
    case code_double:
      return visit(slot_tag<double>{});
    default:
      return otherwise();
  }
}

}  // namespace console_io
