// console_io: typed console input and output.
//
// vin asks for a value of any of ten scalar types and stores it in the
// caller's variable; vpr prints one. The type is named by a conversion
// specification ("lf", "d", "%hu"), classified by cf. All output goes to C's
// stdout and all input comes from C's stdin, so calls interleave with the
// caller's own printf.
//
// Slot types by conversion type code (see conversion.hpp): 0 one signed
// byte; 1 a char buffer of at least 40 bytes; 2 and 4 std::int16_t; 3 and 5
// std::uint16_t; 6 std::int32_t; 7 std::uint32_t; 8 float; 9 double.
#pragma once

#include <console_io/conversion.hpp>

#include <cstddef>
#include <cstdint>

namespace console_io {

// The conversion type code of spec. Writes the line "cf ERROR" to stdout
// when the code is negative, that is when spec names no type.
std::int8_t cf(const char* spec);

// The fewest decimals (0 to 9) with which the value at slot, printed with the
// conversion of spec's type letter and read back, comes within 1e-9 of
// itself; 10 when none does. slot is a float when spec classifies as 8 and a
// double otherwise; the comparison is made in that precision.
std::int16_t ndp(const void* slot, const char* spec);

// Writes "label = " (nothing when label is empty) and the value at slot,
// formatted as spec says. A spec that names no type, or whose printing format
// cannot be made to fit the value, gives the line "vpr ERROR" instead.
void vpr(const char* label, const void* slot, const char* spec);

// Writes "question [default units] ? ", reads one line from stdin and stores
// the value it holds in slot; an empty, unreadable or missing answer stores
// default_value converted to the slot's type, exactly as it was shown.
void vin(const char* question, void* slot, const char* spec, double default_value, const char* units);

namespace detail {

// Takes the bytes of an answer line as they are read.
using line_sink = void (*)(void* context, const char* bytes, std::size_t count);

// The prompt of a text of any length, for the checked header's std::string
// form: writes "question [shown] ? " as vin does for a string slot, then
// reads one whole answer line, handing its bytes to keep; no byte limit.
// False when there is no line to be had.
bool ask_for_line(const char* question, const char* shown, line_sink keep, void* context);

}  // namespace detail

}  // namespace console_io

// The checked forms need C++20 (consteval and concepts; clang 14 has both
// but does not announce consteval); the untyped interface above needs
// C++17. MSVC names its language version in _MSVC_LANG.
#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
#include <console_io/checked.hpp>
#endif
