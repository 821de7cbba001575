// A caller's printing format, taken apart so that the C formatter never sees
// a directive that disagrees with the argument it is handed.
//
// A format is literal text around exactly one directive: flags, a width, a
// precision and a conversion letter. Any length modifier the caller wrote is
// dropped; the one that fits the argument actually passed is put back when
// the directive is composed again. What cannot be made to fit (no directive,
// a second one, "*", "%n", a conversion of another kind than the argument, a
// flag or a precision that the conversion leaves undefined) is refused.
#pragma once

#include <console_io/conversion.hpp>

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace console_io::detail {

// The flags each conversion is defined with in C, as Lua's string.format
// names them; a flag outside its conversion's set is refused.
inline constexpr const char* flags_of_character = "-";       // c
inline constexpr const char* flags_of_text = "-";            // s
inline constexpr const char* flags_of_signed = "-+ 0";       // d i
inline constexpr const char* flags_of_unsigned = "-0";       // u
inline constexpr const char* flags_of_octal_or_hex = "-#0";  // o x X
inline constexpr const char* flags_of_floating = "-+ #0";    // e E f F g G
inline constexpr const char* every_flag = "-+ #0";

// The integer conversions that print a slot's bits as an unsigned number,
// and those of them that are not decimal, which are never grouped.
inline constexpr const char* unsigned_conversions = "ouxX";
inline constexpr const char* octal_or_hex_conversions = "oxX";

struct Directive {
  char flags[6] = {};  // each of "-+ #0" at most once, in the order written
  int width = -1;      // -1: none
  int precision = -1;  // -1: none
  char conversion = '\0';
};

struct PrintingFormat {
  std::string_view before;  // literal text, a percent sign still written "%%"
  Directive directive;
  std::string_view after;
};

// Widths and precisions have at most two digits, as in Lua's string.format:
// that bounds every text a directive can produce.
constexpr int most_count_digits = 2;

// "%", five flags, two digits of width, ".", two digits of precision, "ll",
// the conversion letter and the terminator.
constexpr std::size_t directive_capacity = 16;

// Takes apart a format that holds a "%".
bool take_apart_format(const char* format, PrintingFormat& taken);

// Takes apart a specification without "%", read as if "%" stood before it:
// "hu" is the directive "%hu", "d in" the directive "%d" and the text " in".
bool take_apart_conversion(const char* spec, PrintingFormat& taken);

// Whether the directive is defined for an argument of this kind.
bool fits(const Directive& directive, ArgumentKind kind);

// The directive as the C formatter reads it, with the given length modifier.
void compose(const Directive& directive, const char* length_modifier, char (&composed)[directive_capacity]);

// Writes literal format text to the stream, "%%" as one "%".
void write_literal(std::string_view literal, std::FILE* stream);

}  // namespace console_io::detail
