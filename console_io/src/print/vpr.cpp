// The value printer: every value the library writes becomes text here, for
// vpr, for vpr_into and for the default in the prompt of vin.
//
// One call, in order:
//   1. the directive: the caller's own, taken apart from a specification
//      with "%" (or read as if "%" stood before it) and checked against the
//      value's kind, the length modifier dropped; or, for a float or double
//      given without "%", one rebuilt from the type letter with the fewest
//      decimals that reproduce the value (what stands before the letter is
//      dropped, what follows it stays as literal text);
//   2. the digits, in the directive's conversion: integer, fixed, exponent
//      or general. A finite float or double whose conversion, first text or
//      literal text holds an "e" or "E" is written in engineering notation
//      instead. For a rebuilt fixed-point directive the decimals and the
//      digits are found in one pass;
//   3. the layout: the sign, the flags and the width, by the digits'
//      writers;
//   4. digit grouping, for the grouped types' decimal conversions;
//   5. the label, the literal text around the number and, when the
//      specification holds a newline that the text written does not (the
//      rebuilt directive drops it with what stood before the letter), a
//      newline at the end.
// Everything goes through one OutputText, bound for standard output or for
// a caller's text. A refused specification writes nothing.
#include "print/vpr.hpp"

#include <console_io/console_io.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "numbers/value_conversion.hpp"
#include "print/digit_grouping.hpp"
#include "print/engineering_notation.hpp"
#include "print/fixed_decimals.hpp"
#include "print/float_directives.hpp"
#include "print/integer_directives.hpp"
#include "print/ndp.hpp"
#include "print/printing_format.hpp"

namespace console_io {

namespace detail {

namespace {

// Widths and precisions of at most 99 bound every number text: "%.99f" of
// -DBL_MAX has 410 characters, and grouping adds at most 103 commas.
constexpr std::size_t number_capacity = 1024;

template <typename Value>
constexpr bool is_floating = std::is_floating_point_v<Value>;

template <typename Value>
Value read_slot(const void* slot) {
  Value value{};
  std::memcpy(&value, slot, sizeof value);
  return value;
}

constexpr bool is_exponent_letter(char c) { return c == 'e' || c == 'E'; }

bool holds_exponent_letter(std::string_view text) {
  return !text.empty() && text.find_first_of("eE") != std::string_view::npos;
}

bool holds_newline(std::string_view text) { return text.find('\n') != std::string_view::npos; }

// Step 1. How the directive was found decides how its digits are written.
enum class Route {
  as_given,      // the caller's directive, or a rebuilt one with its count
  fewest_fixed,  // rebuilt, fixed point: decimals and digits in one pass
};

// What one pass over the specification finds: whether it holds a "%" and
// a newline, and its type letter.
struct SpecMarks {
  bool percent = false;
  bool newline = false;
  const char* letter = nullptr;
  const char* end = nullptr;
};

// The marks of each character, from a table: a comparison or two a
// character, where three tests would cost more.
enum SpecMark : unsigned char { mark_percent = 1U, mark_newline = 2U, mark_float_letter = 4U };

struct SpecMarkTable {
  unsigned char marks[256];
};

constexpr SpecMarkTable make_spec_mark_table() {
  SpecMarkTable table{};
  table.marks[static_cast<unsigned char>('%')] = mark_percent;
  table.marks[static_cast<unsigned char>('\n')] = mark_newline;
  for (const char* letter = float_letters; *letter != '\0'; ++letter) {
    table.marks[static_cast<unsigned char>(*letter)] = mark_float_letter;
  }
  return table;
}

constexpr SpecMarkTable spec_mark_table = make_spec_mark_table();

[[gnu::always_inline]] inline SpecMarks marks_of(const char* spec) {
  SpecMarks marks;
  if (is_bare_double(spec)) {
    marks.letter = spec + 1;
    marks.end = spec + 2;
    return marks;
  }
  unsigned seen = 0;
  for (; *spec != '\0'; ++spec) {
    const unsigned mark = spec_mark_table.marks[static_cast<unsigned char>(*spec)];
    if ((mark & mark_float_letter & ~seen) != 0) {
      marks.letter = spec;
    }
    seen |= mark;
  }
  marks.percent = (seen & mark_percent) != 0;
  marks.newline = (seen & mark_newline) != 0;
  marks.end = spec;
  return marks;
}

// A float or double given without "%": the type letter's conversion and,
// after it, the rest of the specification as literal text.
template <typename Value>
Route rebuild_directive(Value value, const SpecMarks& marks, PrintingFormat& format) {
  const char* letter = marks.letter;
  format.directive.conversion = *letter;
  format.after = std::string_view(letter + 1, static_cast<std::size_t>(marks.end - letter - 1));
  if (std::isfinite(value)) {
    if (*letter == 'f' || *letter == 'F') {
      return Route::fewest_fixed;
    }
    if (is_exponent_letter(*letter)) {
      return Route::as_given;  // engineering notation finds its own decimals
    }
  }
  format.directive.precision = decimal_count(value, *letter);
  return Route::as_given;
}

// False when the specification's directive does not fit the value.
template <typename Value>
bool find_directive(Value value, const char* spec, const SpecMarks& marks, const PrintingRow& row,
                    PrintingFormat& format, Route& route) {
  route = Route::as_given;
  bool taken = false;
  if (marks.percent) {
    taken = take_apart_format(spec, format);
  } else if constexpr (is_floating<Value>) {
    route = rebuild_directive(value, marks, format);
    return true;
  } else {
    taken = take_apart_conversion(spec, format);
  }
  return taken && fits(format.directive, row.kind);
}

// Step 2 and 3 for an integer: d and i from its value, o, u, x and X from
// its bits at the slot's width, c from the character (as the C formatter
// takes it, an unsigned char: a char slot takes only c).
std::size_t write_integer(const SlotInteger& integer, const Directive& directive, char* text, std::size_t capacity) {
  const char conversion = directive.conversion;
  bool negative = false;
  unsigned long long magnitude = integer.bits;
  if (conversion != 'c' && !holds(unsigned_conversions, conversion)) {
    const std::int64_t value = value_of(integer);
    negative = value < 0;
    magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  }
  return write_integer_directive(directive, negative, magnitude, text, capacity);
}

// What the digits' step wrote: the text's length, and the length of its
// first part that grouping may still touch (none of a rebuilt fixed-point
// text, grouped as it is written, or of engineering notation).
struct NumberText {
  std::size_t length = 0;
  std::size_t grouping_scope = 0;
};

// Engineering notation is for a finite value whose conversion is an
// exponent one, or whose literal text holds an "e" or "E" ("lf feet"); a
// general conversion's text is looked at once written.
bool asks_engineering(const PrintingFormat& format) {
  return is_exponent_letter(format.directive.conversion) || holds_exponent_letter(format.before) ||
         holds_exponent_letter(format.after);
}

template <typename Value>
NumberText write_engineering(Value value, char* text, std::size_t capacity) {
  std::size_t length = 0;
  const std::size_t mantissa = write_engineering_notation(value, text, capacity, length);
  // The mantissa lies below 1000 as written: three integral digits at
  // most, which take no comma.
  return NumberText{mantissa != 0 ? length : 0, 0};
}

template <typename Value>
NumberText write_floating(Value value, Route route, bool grouped, PrintingFormat& format, char* text,
                          std::size_t capacity) {
  Directive& directive = format.directive;
  const bool finite = std::isfinite(value);
  // A rebuilt fixed-point directive has no text before it.
  const bool engineering =
      route == Route::fewest_fixed ? holds_exponent_letter(format.after) : asks_engineering(format);
  if (finite && engineering) {
    return write_engineering(value, text, capacity);
  }
  std::size_t length = 0;
  if (route == Route::fewest_fixed) {
    // Beyond 2^63 the count is set all the same, and the general writer
    // writes the digits.
    std::int16_t decimals = 0;
    length = write_fewest_fixed(value, grouped, text, capacity, decimals);
    directive.precision = decimals;
    if (length != 0) {
      return NumberText{length, 0};
    }
  }
  if (length == 0) {
    length = write_float_directive(directive, static_cast<double>(value), text, capacity);
  }
  if (finite && (directive.conversion == 'g' || directive.conversion == 'G') &&
      holds_exponent_letter(std::string_view(text, length))) {
    return write_engineering(value, text, capacity);
  }
  return NumberText{length, length};
}

// Grouping is for the decimal forms of the grouped types: not the octal or
// hexadecimal ones.
bool is_grouped(const PrintingRow& row, const Directive& directive) {
  const char conversion = directive.conversion;
  return row.grouped && conversion != 'o' && conversion != 'x' && conversion != 'X';
}

void write_label(const char* label, OutputText& out) {
  if (*label != '\0') {
    out.append(std::string_view(label));
    out.append(" = ");
  }
}

// Step 5's newline: one in the specification reaches the output once.
void end_with_dropped_newline(const SpecMarks& marks, const PrintingFormat& format, OutputText& out) {
  if (marks.newline && !holds_newline(format.before) && !holds_newline(format.after)) {
    out.append('\n');
  }
}

}  // namespace

template <typename Value>
bool print_value(const char* label, Value value, const char* spec, const PrintingRow& row, OutputText& out) {
  const SpecMarks marks = marks_of(spec);
  PrintingFormat format;
  Route route = Route::as_given;
  if (!find_directive(value, spec, marks, row, format, route)) {
    return false;
  }
  write_label(label, out);
  out.append_literal(format.before);
  char* const text = out.room(number_capacity);
  const std::size_t capacity = out.room_size();
  NumberText number;
  if constexpr (is_floating<Value>) {
    // A rebuilt fixed-point directive is f or F: grouped as its row is.
    number = write_floating(value, route, row.grouped, format, text, capacity);
  } else {
    number.length = write_integer(value, format.directive, text, capacity);
    if (format.directive.conversion == 'c' && number.length != 0) {
      // The character 0 ends the text as it ends a C string: what stands
      // after it is not shown.
      number.length = std::strlen(text);
    }
    number.grouping_scope = number.length;
  }
  // A comma needs four digits before it.
  constexpr std::size_t shortest_grouped = 4;
  if (number.length != 0 && number.grouping_scope >= shortest_grouped && is_grouped(row, format.directive)) {
    number.length = group_digits(text, number.length, capacity, number.grouping_scope);
  }
  if (number.length == 0) {
    out.spoil();  // only a caller's text can be too short
  }
  out.keep(number.length);
  out.append_literal(format.after);
  end_with_dropped_newline(marks, format, out);
  return true;
}

template bool print_value(const char*, SlotInteger, const char*, const PrintingRow&, OutputText&);
template bool print_value(const char*, float, const char*, const PrintingRow&, OutputText&);
template bool print_value(const char*, double, const char*, const PrintingRow&, OutputText&);

namespace {

// A string goes to the output as the caller's text is: its first
// precision bytes when a precision is given, padded with blanks to the
// width, after them with "-".
bool print_text(const char* label, const char* text, const char* spec, const PrintingRow& row, OutputText& out) {
  PrintingFormat format;
  if (!(holds(spec, '%') ? take_apart_format(spec, format) : take_apart_conversion(spec, format)) ||
      !fits(format.directive, row.kind)) {
    return false;
  }
  const Directive& directive = format.directive;
  const std::size_t shown =
      directive.precision >= 0 ? strnlen(text, static_cast<std::size_t>(directive.precision)) : std::strlen(text);
  const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
  const std::size_t padding = width > shown ? width - shown : 0;
  constexpr std::string_view blanks =
      "                                                                                                   ";
  static_assert(blanks.size() >= 99, "a width has at most two digits");
  const bool left = holds(directive.flags, '-');
  write_label(label, out);
  out.append_literal(format.before);
  if (!left) {
    out.append(blanks.substr(0, padding));
  }
  out.append(std::string_view(text, shown));
  if (left) {
    out.append(blanks.substr(0, padding));
  }
  out.append_literal(format.after);
  if (holds(spec, '\n') && !holds_newline(format.before) && !holds_newline(std::string_view(text, shown)) &&
      !holds_newline(format.after)) {
    out.append('\n');
  }
  return true;
}

}  // namespace

bool print_classified(const char* label, const void* slot, const char* spec, std::int8_t code, OutputText& out) {
  assert(slot_type(code) != nullptr);
  const PrintingRow& row = printing_rows[code];
  bool printed = false;
  with_slot_type(
      code,
      [&](auto tag) {
        using Value = typename decltype(tag)::type;
        if constexpr (std::is_same_v<Value, char*>) {
          printed = print_text(label, static_cast<const char*>(slot), spec, row, out);
        } else if constexpr (std::is_integral_v<Value>) {
          printed = print_value(label, read_integer_slot(slot, integer_shape(code)), spec, row, out);
        } else {
          printed = print_value(label, read_slot<Value>(slot), spec, row, out);
        }
      },
      [] {});
  return printed;
}

void refuse_print(OutputText& out) { out.append("vpr ERROR\n"); }

}  // namespace detail

void detail::refuse_print() {
  OutputText out(stdout);
  refuse_print(out);
  out.finish();
}

std::size_t vpr_into(char* text, std::size_t size, const void* slot, const char* spec) {
  detail::OutputText out(text, size);
  const std::int8_t code = classify(spec);
  if (slot_type(code) == nullptr || code == code_string || !detail::print_classified("", slot, spec, code, out)) {
    out.spoil();
  }
  return out.finish();
}

namespace {

// vpr given the specification's code: cf itself only for a fault it names.
// Written into both callers, vpr's own path a call shorter.
[[gnu::always_inline]] inline void print_coded(const char* label, const void* slot, const char* spec,
                                               std::int8_t code) {
  if (code < 0) {
    code = cf(spec);
  }
  detail::OutputText out(stdout);
  if (slot_type(code) == nullptr || !detail::print_classified(label, slot, spec, code, out)) {
    detail::refuse_print(out);
  }
  out.finish();
}

}  // namespace

void detail::print(const char* label, const void* slot, const char* spec, std::int8_t code) {
  print_coded(label, slot, spec, code);
}

void vpr(const char* label, const void* slot, const char* spec) { print_coded(label, slot, spec, classify(spec)); }

}  // namespace console_io
