// A caller's printing format, taken apart so that no directive is written
// that disagrees with the value it is given.
//
// A format is literal text around exactly one directive: flags, a width, a
// precision and a conversion letter. Any length modifier the caller wrote is
// dropped: the slot's type says what the value is. What cannot be made to
// fit (no directive, a second one, "*", "%n", a conversion of another kind
// than the value, a flag or a precision that the conversion leaves
// undefined in C) is refused.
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

// Whether the short text (a specification, a set of letters) holds c: a
// loop the compiler writes in place, where a call to strchr would cost
// more than the few characters it looks at.
constexpr bool holds(const char* text, char c) {
  for (; *text != '\0'; ++text) {
    if (*text == c) {
      return true;
    }
  }
  return false;
}

struct Directive {
  char flags[6] = {};  // each of "-+ #0" at most once, in the order written
  int width = -1;      // -1: none
  int precision = -1;  // -1: none
  char conversion = '\0';
};

// A directive's flags as bits, read once: most directives have none.
enum FlagBit : unsigned { flag_minus = 1U, flag_plus = 2U, flag_space = 4U, flag_hash = 8U, flag_zero = 16U };
unsigned flag_bits(const Directive& directive);

// The sign before a signed value: "-" for a negative one, else "+" or " "
// as the flags ask; '\0' for none.
char sign_of(unsigned flags, bool negative);

// A number's text laid out to the directive's width, as C lays it out: the
// lead (a sign or a prefix), zeros, then the digits; padded with blanks
// before, or after with "-", or with zeros after the lead with "0" where
// zero_padding allows it. Writes the text and its end; returns the length,
// or 0 with text untouched when it does not fit in capacity.
std::size_t lay_out(const Directive& directive, unsigned flags, std::string_view lead, std::size_t zeros,
                    std::string_view digits, bool zero_padding, char* text, std::size_t capacity);

struct PrintingFormat {
  std::string_view before;  // literal text, a percent sign still written "%%"
  Directive directive;
  std::string_view after;
};

// Widths and precisions have at most two digits, as in Lua's string.format:
// that bounds every text a directive can produce.
constexpr int most_count_digits = 2;

// What a slot's value is, and so which conversion letters fit it.
enum class ArgumentKind { character, text, signed_integer, unsigned_integer, floating };

// How each conversion type code's value is printed.
struct PrintingRow {
  ArgumentKind kind;
  bool grouped;  // whether its decimal forms get digit grouping
};

inline constexpr PrintingRow printing_rows[] = {
    {ArgumentKind::character, false},         // 0 char
    {ArgumentKind::text, false},              // 1 string
    {ArgumentKind::signed_integer, false},    // 2 short
    {ArgumentKind::unsigned_integer, false},  // 3 unsigned short
    {ArgumentKind::signed_integer, true},     // 4 int
    {ArgumentKind::unsigned_integer, true},   // 5 unsigned
    {ArgumentKind::signed_integer, true},     // 6 long
    {ArgumentKind::unsigned_integer, true},   // 7 unsigned long
    {ArgumentKind::floating, true},           // 8 float
    {ArgumentKind::floating, true},           // 9 double
};
static_assert(sizeof printing_rows / sizeof printing_rows[0] == sizeof slot_types / sizeof slot_types[0]);

// Takes apart a format that holds a "%".
bool take_apart_format(const char* format, PrintingFormat& taken);

// Takes apart a specification without "%", read as if "%" stood before it:
// "hu" is the directive "%hu", "d in" the directive "%d" and the text " in".
bool take_apart_conversion(const char* spec, PrintingFormat& taken);

// The flags a conversion letter is defined with; null for a letter that is
// no conversion.
const char* flags_of_conversion(char conversion);

// Whether the directive is defined for an argument of this kind.
bool fits(const Directive& directive, ArgumentKind kind);

}  // namespace console_io::detail
