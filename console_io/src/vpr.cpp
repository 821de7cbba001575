// The value printer.
//
// The value is formatted into a local text, rewritten there, and only then
// written, after the label. The caller's specification never reaches the C
// formatter as it stands: its one directive is taken apart, checked against
// the value's kind, and composed again with the length modifier that fits
// the argument handed over. The literal text around the directive is
// written as data.
//
// One call, in order:
//   1. classify the specification (cf, once; its message for no type);
//   2. read the value from the slot in the slot's type;
//   3. take the printing format apart, or rebuild it with ndp's decimals for
//      a float or double given without "%"; refuse what cannot fit;
//   4. format the number into the local text;
//   5. engineering notation, for a float or double whose text holds an "e"
//      or "E";
//   6. digit grouping, for the grouped types' decimal conversions;
//   7. write the label, the literal text and the number, and a newline that
//      the rebuild dropped.
#include "vpr.hpp"

#include <console_io/console_io.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "classic_numbers.hpp"
#include "digit_grouping.hpp"
#include "engineering_notation.hpp"
#include "fixed_decimals.hpp"
#include "float_directives.hpp"
#include "integer_directives.hpp"
#include "ndp.hpp"
#include "printing_format.hpp"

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

void refuse() { std::puts("vpr ERROR"); }

// A float or double given without "%": the precision is the count that
// reproduces the value, the conversion is the type letter, and whatever
// follows the letter stays; what stands before it is dropped.
template <typename Value>
void rebuild_for_decimals(Value value, const char* spec, PrintingFormat& format) {
  const char* letter = type_letter(spec);
  format.before = std::string_view();
  format.directive = Directive{};
  // A finite value in an exponent form is written in engineering notation,
  // which finds its own decimals: no count is needed for a text that is
  // replaced anyway.
  const bool replaced = (*letter == 'e' || *letter == 'E') && std::isfinite(value);
  format.directive.precision = replaced ? 0 : decimal_count(value, *letter);
  format.directive.conversion = *letter;
  format.after = std::string_view(letter + 1);
}

template <typename Value>
bool printing_format_for(Value value, const char* spec, const PrintingRow& row, PrintingFormat& format) {
  bool taken = false;
  if (holds(spec, '%')) {
    taken = take_apart_format(spec, format);
  } else if constexpr (is_floating<Value>) {
    rebuild_for_decimals(value, spec, format);
    taken = true;
  } else {
    taken = take_apart_conversion(spec, format);
  }
  return taken && fits(format.directive, row.kind);
}

// A plain fixed-point directive ("%.3f", and every float or double given
// without "%") is written from the value's digits in integer arithmetic,
// in one pass, with the text the general writer would give.
template <typename Value>
bool format_fixed_directly(Value value, const Directive& directive, char (&number)[number_capacity]) {
  if constexpr (is_floating<Value>) {
    constexpr int default_precision = 6;
    const bool plain = (directive.conversion == 'f' || directive.conversion == 'F') && directive.flags[0] == '\0' &&
                       directive.width < 0;
    return plain &&
           write_fixed(static_cast<double>(value), directive.precision < 0 ? default_precision : directive.precision,
                       number, sizeof number) != 0;
  } else {
    return false;
  }
}

// Every integer directive is written from the value's own digits: d and i
// from its value, o, u, x and X from its bits at the slot's width, c from
// the character (as the C formatter takes it, an unsigned char).
template <typename Value>
bool format_integer_directly(Value value, const Directive& directive, char (&number)[number_capacity]) {
  if constexpr (std::is_integral_v<Value>) {
    const char conversion = directive.conversion;
    bool negative = false;
    unsigned long long magnitude = 0;
    if constexpr (std::is_same_v<Value, signed char>) {
      magnitude = static_cast<unsigned char>(value);  // a char slot takes only c
    } else if (conversion == 'c' || holds(unsigned_conversions, conversion)) {
      magnitude = static_cast<std::make_unsigned_t<Value>>(value);
    } else {
      const auto wide = static_cast<long long>(value);
      negative = wide < 0;
      magnitude = negative ? 0ULL - static_cast<unsigned long long>(wide) : static_cast<unsigned long long>(wide);
    }
    return write_integer_directive(directive, negative, magnitude, number, sizeof number) != 0;
  } else {
    return false;
  }
}

template <typename Value>
bool format_number(Value value, const Directive& directive, char (&number)[number_capacity]) {
  if constexpr (is_floating<Value>) {
    return format_fixed_directly(value, directive, number) ||
           write_float_directive(directive, static_cast<double>(value), number, sizeof number) != 0;
  } else {
    return format_integer_directly(value, directive, number);
  }
}

bool holds_newline(std::string_view text) { return text.find('\n') != std::string_view::npos; }

bool holds_exponent_letter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c == 'e' || c == 'E'; });
}

// Engineering notation replaces a float or double whose text, as first
// formatted, holds an "e" or "E" anywhere: in the number, or in the literal
// text before or after it ("lf feet"). Only the number is replaced.
// Returns the length of the part that digit grouping may touch.
template <typename Value>
std::size_t rewrite_exponent_form(Value value, const PrintingFormat& format, char (&number)[number_capacity]) {
  const std::size_t whole = std::strlen(number);
  if constexpr (is_floating<Value>) {
    if (holds_exponent_letter(format.before) || holds_exponent_letter(number) || holds_exponent_letter(format.after)) {
      const std::size_t mantissa = write_engineering_notation(value, number, sizeof number);
      return mantissa != 0 ? mantissa : whole;
    }
  }
  return whole;
}

// Grouping is for the decimal forms of the grouped types: not the octal or
// hexadecimal ones.
bool is_grouped(const PrintingRow& row, const Directive& directive) {
  return row.grouped && !holds(octal_or_hex_conversions, directive.conversion);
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
  if (holds(spec, '\n') && !written_holds_newline) {
    std::fputc('\n', stdout);
  }
}

// The label, the literal text around the value, the value itself (written
// by write), and the newline the rebuild dropped. shown is the part of the
// value's text that reaches the output.
template <typename Write>
void write_printed(const char* label, const PrintingFormat& format, std::string_view shown, const char* spec,
                   Write&& write) {
  write_label(label);
  write_literal(format.before, stdout);
  write();
  write_literal(format.after, stdout);
  write_newline_if_dropped(spec, holds_newline(format.before) || holds_newline(shown) || holds_newline(format.after));
}

// A string is not rewritten, so it goes straight to the output, as long as
// the caller's text is: its first precision bytes when a precision is
// given, padded with blanks to the width, after them with "-".
void print_text(const char* label, const char* text, const char* spec, const PrintingRow& row) {
  PrintingFormat format;
  if (!printing_format_for(text, spec, row, format)) {
    refuse();
    return;
  }
  const Directive& directive = format.directive;
  const std::size_t shown =
      directive.precision >= 0 ? strnlen(text, static_cast<std::size_t>(directive.precision)) : std::strlen(text);
  const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
  const std::size_t padding = width > shown ? width - shown : 0;
  const bool left = holds(directive.flags, '-');
  write_printed(label, format, std::string_view(text, shown), spec, [&] {
    constexpr char blanks[] =
        "                                                                                                   ";
    static_assert(sizeof blanks - 1 >= 99, "a width has at most two digits");
    if (!left) {
      std::fwrite(blanks, 1, padding, stdout);
    }
    std::fwrite(text, 1, shown, stdout);
    if (left) {
      std::fwrite(blanks, 1, padding, stdout);
    }
  });
}

// Steps 2 to 6: the number's text, in the local text, and the format around
// it; false when the format is refused.
// A finite float or double given without "%" with a fixed-point letter:
// the fewest decimals and the digits for them at once, as the rebuild and
// the formatter would give them. Returns the number's length; 0 when this
// does not apply.
template <typename Value>
std::size_t compose_fewest_fixed(Value value, const char* spec, PrintingFormat& format,
                                 char (&number)[number_capacity]) {
  if constexpr (is_floating<Value>) {
    if (!std::isfinite(value) || holds(spec, '%')) {
      return 0;
    }
    const char* letter = type_letter(spec);
    if (*letter != 'f' && *letter != 'F') {
      return 0;
    }
    std::int16_t decimals = 0;
    const std::size_t length = write_fewest_fixed(value, number, sizeof number, decimals);
    format.before = std::string_view();
    format.directive = Directive{};
    format.directive.precision = decimals;
    format.directive.conversion = *letter;
    format.after = std::string_view(letter + 1);
    return length;
  } else {
    return 0;
  }
}

// A finite value with an exponent conversion is always written in
// engineering notation, whatever the formatter would have written first:
// the form is built straight away. Returns the length that grouping may
// touch; 0 when the form could not be built.
template <typename Value>
std::size_t engineering_directly(Value value, const Directive& directive, char (&number)[number_capacity]) {
  if constexpr (is_floating<Value>) {
    if ((directive.conversion == 'e' || directive.conversion == 'E') && std::isfinite(value)) {
      return write_engineering_notation(value, number, sizeof number);
    }
  }
  return 0;
}

template <typename Value>
bool compose_number(Value value, const char* spec, const PrintingRow& row, PrintingFormat& format,
                    char (&number)[number_capacity]) {
  std::size_t grouping_scope = compose_fewest_fixed(value, spec, format, number);
  if (grouping_scope != 0) {
    // Text after the letter with an "e" ("lf feet") still asks for
    // engineering notation.
    if (holds_exponent_letter(format.after)) {
      grouping_scope = rewrite_exponent_form(value, format, number);
    }
  } else if (!printing_format_for(value, spec, row, format)) {
    return false;
  } else if ((grouping_scope = engineering_directly(value, format.directive, number)) == 0) {
    if (!format_number(value, format.directive, number)) {
      return false;
    }
    grouping_scope = rewrite_exponent_form(value, format, number);
  }
  if (is_grouped(row, format.directive)) {
    group_digits(number, std::strlen(number), sizeof number, grouping_scope);
  }
  return true;
}

template <typename Value>
void print_number(const char* label, Value value, const char* spec, const PrintingRow& row) {
  PrintingFormat format;
  char number[number_capacity];
  if (!compose_number(value, spec, row, format, number)) {
    refuse();
    return;
  }
  write_printed(label, format, number, spec, [&] { std::fputs(number, stdout); });
}

// Appends to a caller's text, keeping count of what did not fit.
class TextBuilder {
 public:
  TextBuilder(char* text, std::size_t capacity) : text_(text), capacity_(capacity) {}

  void append(std::string_view piece) {
    if (piece.size() < capacity_ - length_) {
      std::memcpy(text_ + length_, piece.data(), piece.size());
      length_ += piece.size();
    } else {
      overflowed_ = true;
    }
  }

  // Literal format text, "%%" as one "%".
  void append_literal(std::string_view literal) {
    if (literal.empty()) {
      return;
    }
    for (std::size_t percent = literal.find("%%"); percent != std::string_view::npos; percent = literal.find("%%")) {
      append(literal.substr(0, percent + 1));
      literal.remove_prefix(percent + 2);
    }
    append(literal);
  }

  // The length written with its terminator, or 0 when something did not fit.
  std::size_t finish() {
    if (overflowed_) {
      return 0;
    }
    text_[length_] = '\0';
    return length_;
  }

 private:
  char* text_;
  std::size_t capacity_;
  std::size_t length_ = 0;
  bool overflowed_ = false;
};

// The commonest default, a float or double shown by its letter alone
// ("lf"): the fewest decimals go straight into the caller's text, grouped
// there. Returns the length; 0 when it does not fit.
template <typename Value>
std::size_t show_fewest_fixed_into(char* text, std::size_t capacity, Value value, const PrintingRow& row) {
  std::int16_t decimals = 0;
  const std::size_t length = write_fewest_fixed(value, text, capacity, decimals);
  if (length == 0 || !row.grouped) {
    return length;
  }
  // Up to three whole digits take no comma.
  const std::size_t fraction_length = decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0;
  const std::size_t whole_length = length - fraction_length - (text[0] == '-' ? 1 : 0);
  return whole_length <= 3 ? length : group_digits(text, length, capacity, length);
}

// Whether a specification without "%" ends in its type letter, and that is
// a fixed-point one ("lf", "F"): the commonest default, shown as the number
// alone. A newline anywhere is shown after the number, so it is not this
// case. One pass, as the prompt of every question asks it.
bool ends_in_fixed_letter(const char* spec) {
  for (; *spec != '\0'; ++spec) {
    if (*spec == '%' || *spec == '\n') {
      return false;
    }
    if (is_float_letter(*spec)) {
      return (*spec == 'f' || *spec == 'F') && spec[1] == '\0';
    }
  }
  return false;
}

template <typename Value>
std::size_t show_number_into(char* text, std::size_t capacity, Value value, const char* spec, const PrintingRow& row) {
  PrintingFormat format;
  char number[number_capacity];
  if (!compose_number(value, spec, row, format, number)) {
    return 0;
  }
  const std::string_view digits(number);
  if (format.before.empty() && format.after.empty() && !holds(spec, '\n')) {
    // The number alone, as most prompts show their default.
    if (digits.size() >= capacity) {
      return 0;
    }
    std::memcpy(text, digits.data(), digits.size() + 1);
    return digits.size();
  }
  TextBuilder shown(text, capacity);
  shown.append_literal(format.before);
  shown.append(digits);
  shown.append_literal(format.after);
  if (holds(spec, '\n') && !holds_newline(format.before) && !holds_newline(number) && !holds_newline(format.after)) {
    shown.append("\n");
  }
  return shown.finish();
}

}  // namespace

void print_classified(const char* label, const void* slot, const char* spec, std::int8_t code) {
  assert(slot_type(code) != nullptr);
  const PrintingRow* row = &printing_rows[code];
  with_slot_type(
      code,
      [&](auto tag) {
        using Value = typename decltype(tag)::type;
        if constexpr (std::is_same_v<Value, char*>) {
          print_text(label, static_cast<const char*>(slot), spec, *row);
        } else {
          print_number(label, read_slot<Value>(slot), spec, *row);
        }
      },
      [] {});
}

std::size_t show_classified_into(char* text, std::size_t capacity, const void* slot, const char* spec,
                                 std::int8_t code) {
  assert(slot_type(code) != nullptr && capacity > 0);
  const PrintingRow* row = &printing_rows[code];
  std::size_t length = 0;
  with_slot_type(
      code,
      [&](auto tag) {
        using Value = typename decltype(tag)::type;
        if constexpr (is_floating<Value>) {
          // What the direct way cannot write (beyond 2^63, or too long
          // for the text) takes the general one, which knows which it is.
          const auto value = read_slot<Value>(slot);
          if (std::isfinite(value) && ends_in_fixed_letter(spec)) {
            length = show_fewest_fixed_into(text, capacity, value, *row);
          }
          if (length == 0) {
            length = show_number_into(text, capacity, value, spec, *row);
          }
        } else if constexpr (!std::is_same_v<Value, char*>) {
          length = show_number_into(text, capacity, read_slot<Value>(slot), spec, *row);
        }
      },
      [] {});
  return length;
}

}  // namespace detail

void detail::refuse_print() { refuse(); }

std::size_t vpr_into(char* text, std::size_t size, const void* slot, const char* spec) {
  if (size == 0) {
    return 0;
  }
  const std::int8_t code = classify(spec);
  std::size_t length = 0;
  if (slot_type(code) != nullptr && code != code_string && size > 1) {
    length = detail::show_classified_into(text, size - 1, slot, spec, code);
  }
  text[length] = '\0';
  return length;
}

void vpr(const char* label, const void* slot, const char* spec) {
  const std::int8_t code = cf(spec);
  if (slot_type(code) == nullptr) {
    detail::refuse();
    return;
  }
  detail::print_classified(label, slot, spec, code);
}

}  // namespace console_io
