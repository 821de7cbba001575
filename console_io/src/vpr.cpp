// The value printer.
//
// The value is formatted into a local text, rewritten there, and only then
// written, after the label. The caller's specification never reaches the C
// formatter as it stands: its one directive is taken apart, checked against
// the value's kind, and composed again with the length modifier that fits
// the argument handed over. The literal text around the directive is
// written as data.
#include <console_io/console_io.hpp>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "classic_numbers.hpp"
#include "digit_grouping.hpp"
#include "engineering_notation.hpp"
#include "format_call.hpp"
#include "printing_format.hpp"
#include "spec_text.hpp"

namespace console_io {

namespace {

using detail::ArgumentKind;
using detail::Directive;
using detail::PrintingFormat;

// Widths and precisions of at most 99 bound every number text: "%.99f" of
// -DBL_MAX has 410 characters, and grouping adds at most 103 commas.
constexpr std::size_t number_capacity = 1024;

ArgumentKind kind_of(std::int8_t code) {
  switch (code) {
    case code_char:
      return ArgumentKind::character;
    case code_string:
      return ArgumentKind::text;
    case code_short:
    case code_int:
    case code_long:
      return ArgumentKind::signed_integer;
    case code_unsigned_short:
    case code_unsigned:
    case code_unsigned_long:
      return ArgumentKind::unsigned_integer;
    default:
      return ArgumentKind::floating;
  }
}

template <typename Value>
Value read_slot(const void* slot) {
  Value value{};
  std::memcpy(&value, slot, sizeof value);
  return value;
}

void refuse() { std::puts("vpr ERROR"); }

// A float or double given without "%": the precision is the count that
// reproduces the value, the conversion is the type letter, and whatever
// follows the letter stays; what stands before it is dropped.
void rebuild_for_decimals(const void* slot, const char* spec, PrintingFormat& format) {
  const char* letter = detail::type_letter(spec);
  format.before = std::string_view();
  format.directive = Directive{};
  format.directive.precision = ndp(slot, spec);
  format.directive.conversion = *letter;
  format.after = std::string_view(letter + 1);
}

bool printing_format_for(std::int8_t code, const void* slot, const char* spec, PrintingFormat& format) {
  bool taken = false;
  if (std::strchr(spec, '%') != nullptr) {
    taken = detail::take_apart_format(spec, format);
  } else if (code == code_float || code == code_double) {
    rebuild_for_decimals(slot, spec, format);
    taken = true;
  } else {
    taken = detail::take_apart_conversion(spec, format);
  }
  return taken && detail::fits(format.directive, kind_of(code));
}

// Whether an integer conversion prints a signed number: d and i print the
// slot's value, o, u, x and X the slot's bits as an unsigned number.
bool is_signed_conversion(char conversion) { return conversion == 'd' || conversion == 'i'; }

// An integer slot handed to the formatter as long long: its value for a
// signed conversion, its bits at the slot's width for an unsigned one.
template <typename Slot>
int format_integer(const void* slot, const Directive& directive, char (&number)[number_capacity]) {
  char composed[detail::directive_capacity];
  detail::compose(directive, "ll", composed);
  const Slot value = read_slot<Slot>(slot);
  if (is_signed_conversion(directive.conversion)) {
    return detail::format_into(number, sizeof number, composed, static_cast<long long>(value));
  }
  using Bits = std::make_unsigned_t<Slot>;
  return detail::format_into(number, sizeof number, composed,
                             static_cast<unsigned long long>(static_cast<Bits>(value)));
}

// Formats the slot's value with the checked directive, each type handed over
// as the C formatter expects it: a char as int, the integers as long long,
// a float as double.
bool format_number(std::int8_t code, const void* slot, const Directive& directive, char (&number)[number_capacity]) {
  char composed[detail::directive_capacity];
  int length = -1;
  switch (code) {
    case code_char:
      detail::compose(directive, "", composed);
      length = detail::format_into(number, sizeof number, composed, static_cast<int>(read_slot<signed char>(slot)));
      break;
    case code_short:
    case code_int:
      length = format_integer<std::int16_t>(slot, directive, number);
      break;
    case code_unsigned_short:
    case code_unsigned:
      length = format_integer<std::uint16_t>(slot, directive, number);
      break;
    case code_long:
      length = format_integer<std::int32_t>(slot, directive, number);
      break;
    case code_unsigned_long:
      length = format_integer<std::uint32_t>(slot, directive, number);
      break;
    case code_float:
      detail::compose(directive, "", composed);
      length = detail::format_into(number, sizeof number, composed, static_cast<double>(read_slot<float>(slot)));
      break;
    default:
      detail::compose(directive, "", composed);
      length = detail::format_into(number, sizeof number, composed, read_slot<double>(slot));
      break;
  }
  return length >= 0 && static_cast<std::size_t>(length) < sizeof number;
}

bool holds_newline(std::string_view text) { return text.find('\n') != std::string_view::npos; }

bool holds_exponent_letter(std::string_view text) { return text.find_first_of("eE") != std::string_view::npos; }

// Engineering notation replaces a float or double whose text, as first
// formatted, holds an "e" or "E" anywhere: in the number, or in the literal
// text before or after it ("lf feet"). Only the number is replaced.
// Returns the length of the part that digit grouping may touch.
std::size_t rewrite_exponent_form(std::int8_t code, const void* slot, const PrintingFormat& format,
                                  char (&number)[number_capacity]) {
  const std::size_t whole = std::strlen(number);
  if ((code != code_float && code != code_double) ||
      !(holds_exponent_letter(format.before) || holds_exponent_letter(number) || holds_exponent_letter(format.after))) {
    return whole;
  }
  const std::size_t mantissa = detail::write_engineering_notation(code, slot, number, sizeof number);
  return mantissa != 0 ? mantissa : whole;
}

// Grouping is for decimal numbers of the codes above 3: never char, string,
// short or unsigned short, and not the octal or hexadecimal forms.
bool is_grouped(std::int8_t code, const Directive& directive) {
  return code > code_unsigned_short && std::strchr("oxX", directive.conversion) == nullptr;
}

void write_label(const char* label) {
  if (*label != '\0') {
    std::fputs(label, stdout);
    std::fputs(" = ", stdout);
  }
}

// A newline in the specification reaches the output once: when the written
// text holds none (the rebuild dropped it), one is supplied at the end.
void write_newline_if_dropped(const char* spec, bool written_holds_newline) {
  if (std::strchr(spec, '\n') != nullptr && !written_holds_newline) {
    std::fputc('\n', stdout);
  }
}

// A string is not rewritten, so it goes straight to the output, as long as
// the caller's text is.
void write_text(const char* label, const PrintingFormat& format, const char* text, const char* spec) {
  char composed[detail::directive_capacity];
  detail::compose(format.directive, "", composed);
  const std::size_t shown = format.directive.precision >= 0
                                ? strnlen(text, static_cast<std::size_t>(format.directive.precision))
                                : std::strlen(text);
  write_label(label);
  detail::write_literal(format.before, stdout);
  detail::format_onto(stdout, composed, text);
  detail::write_literal(format.after, stdout);
  write_newline_if_dropped(spec, holds_newline(format.before) || holds_newline(format.after) ||
                                     holds_newline(std::string_view(text, shown)));
}

}  // namespace

void vpr(const char* label, const void* slot, const char* spec) {
  const std::int8_t code = cf(spec);
  PrintingFormat format;
  if (code < 0 || !printing_format_for(code, slot, spec, format)) {
    refuse();
    return;
  }
  if (code == code_string) {
    write_text(label, format, static_cast<const char*>(slot), spec);
    return;
  }
  detail::ClassicNumbers classic_numbers;
  char number[number_capacity];
  if (!format_number(code, slot, format.directive, number)) {
    refuse();
    return;
  }
  const std::size_t grouping_scope = rewrite_exponent_form(code, slot, format, number);
  if (is_grouped(code, format.directive)) {
    detail::group_digits(number, sizeof number, grouping_scope);
  }
  write_label(label);
  detail::write_literal(format.before, stdout);
  std::fputs(number, stdout);
  detail::write_literal(format.after, stdout);
  write_newline_if_dropped(spec, holds_newline(format.before) || holds_newline(number) || holds_newline(format.after));
}

}  // namespace console_io
