// Conversion specifications and the type codes they name.
//
// A conversion specification is a short text in the letters of formatted
// printing ("lf", "d", "%hu"). It is classified by the letters it holds
// anywhere, not by where they stand: "lf in" is a double because of its "l"
// and its "f", whatever the "in" was meant to say.
#pragma once

#include <cstdint>

namespace console_io {

// What cf answers; each code fixes the type of the value slot.
inline constexpr std::int8_t code_char = 0;            // one signed byte
inline constexpr std::int8_t code_string = 1;          // char buffer of at least 40 bytes
inline constexpr std::int8_t code_short = 2;           // std::int16_t
inline constexpr std::int8_t code_unsigned_short = 3;  // std::uint16_t
inline constexpr std::int8_t code_int = 4;             // std::int16_t
inline constexpr std::int8_t code_unsigned = 5;        // std::uint16_t
inline constexpr std::int8_t code_long = 6;            // std::int32_t
inline constexpr std::int8_t code_unsigned_long = 7;   // std::uint32_t
inline constexpr std::int8_t code_float = 8;           // float
inline constexpr std::int8_t code_double = 9;          // double
// Any negative code (-1 or -3) means the specification names no type.

namespace detail {

constexpr bool holds(const char* text, char wanted) noexcept {
  for (; *text != '\0'; ++text) {
    if (*text == wanted) {
      return true;
    }
  }
  return false;
}

constexpr bool holds_any(const char* text, const char* wanted) noexcept {
  for (; *wanted != '\0'; ++wanted) {
    if (holds(text, *wanted)) {
      return true;
    }
  }
  return false;
}

}  // namespace detail

// The conversion type code of a specification, without cf's message.
// "c" anywhere decides char before "s" is looked at, and "s" decides string
// before anything else; the other letters then build the code step by step.
constexpr std::int8_t classify(const char* spec) noexcept {
  if (detail::holds(spec, 'c')) {
    return code_char;
  }
  if (detail::holds(spec, 's')) {
    return code_string;
  }
  int code = -1;
  if (detail::holds(spec, 'd') || detail::holds(spec, 'i')) {
    code = code_int;
  }
  if (detail::holds(spec, 'u')) {
    code = code_unsigned;
  }
  if (detail::holds_any(spec, "eEfFgG")) {
    code = code_float;
  }
  if (detail::holds(spec, 'h')) {
    code -= 2;
  }
  if (detail::holds(spec, 'l') || detail::holds(spec, 'L')) {
    code += (code == code_float) ? 1 : 2;
  }
  return static_cast<std::int8_t>(code);
}

}  // namespace console_io
