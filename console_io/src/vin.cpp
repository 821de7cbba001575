// The value prompt.
//
// "question [default units] ? ", then one answer line. The default is
// converted to the slot's type once: the printer shows that value, and an
// answer that yields no value stores it, so the default shown is exactly
// the value stored.
#include <console_io/console_io.hpp>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "numbers/value_conversion.hpp"
#include "print/vpr.hpp"
#include "read/answer_line.hpp"
#include "read/answer_scan.hpp"
#include "read/length_units.hpp"

namespace console_io {

namespace {

// The value a slot holds while it is asked for: the char's own, a float, a
// double, or for every other integer type one SlotInteger of the slot's
// shape, so that a single routine asks for them all.
template <typename Slot>
using AskedValue =
    std::conditional_t<std::is_integral_v<Slot> && !std::is_same_v<Slot, signed char>, detail::SlotInteger, Slot>;

template <typename Value>
constexpr bool is_integer_slot = std::is_same_v<Value, detail::SlotInteger>;

template <typename Value>
void put(void* slot, Value value) {
  if constexpr (is_integer_slot<Value>) {
    detail::write_integer_slot(slot, value);
  } else {
    std::memcpy(slot, &value, sizeof value);
  }
}

// A double (the default, or a decimal answer) in the slot's type: integers
// are cut toward zero and keep the slot's width of low bits; a float is the
// nearest float; a double is the value itself.
template <typename Value>
Value in_slot_type(double value, std::int8_t code) {
  if constexpr (std::is_same_v<Value, float>) {
    return detail::nearest_float(value);
  } else if constexpr (std::is_same_v<Value, double>) {
    return value;
  } else if constexpr (is_integer_slot<Value>) {
    const detail::IntegerShape shape = detail::integer_shape(code);
    return detail::SlotInteger{detail::cut_to(shape, detail::low_bits(value)), shape};
  } else {
    return static_cast<Value>(static_cast<unsigned char>(detail::low_bits(value)));
  }
}

// Scans the answer with the conversion of the slot's type; false when the
// line yields no value. An integer slot's value comes in with its shape.
template <typename Value>
bool scan_answer(const char* answer, Value& value, detail::Scanned& scanned) {
  if constexpr (std::is_same_v<Value, signed char>) {
    char character = '\0';
    const bool read = detail::scan_character(answer, character, scanned);
    value = static_cast<signed char>(character);
    return read;
  } else if constexpr (std::is_same_v<Value, float>) {
    // Rounded once, from the decimal itself: rounded to a double first, a
    // decimal near the middle of two floats can land on the middle and
    // round again the wrong way.
    double decimal = 0;
    const bool read = detail::scan_decimal(answer, decimal, scanned);
    value = read ? static_cast<float>(detail::scaled_decimal(scanned, 1, 1, true)) : 0.0F;
    return read;
  } else if constexpr (std::is_floating_point_v<Value>) {
    double decimal = 0;
    const bool read = detail::scan_decimal(answer, decimal, scanned);
    value = decimal;
    return read;
  } else {
    std::uint64_t bits = 0;
    const bool read = detail::scan_integer(answer, bits, scanned);
    value.bits = detail::cut_to(value.shape, bits);
    // Whether the whole number fits the slot: its magnitude against the
    // slot's largest (positive) or least (negative) value.
    const std::uint64_t magnitude = scanned.negative ? 0 - bits : bits;
    const std::uint64_t bound =
        scanned.negative ? detail::most_below_zero_of(value.shape) : detail::largest_of(value.shape);
    scanned.wrapped = read && (scanned.beyond_64_bits || magnitude > bound);
    return read;
  }
}

// The question must be on the screen, or reach the program driving us
// through a pipe, before the answer is awaited.
bool read_answer(char (&answer)[detail::answer_line_capacity]) {
  std::fflush(stdout);
  return detail::read_answer_line(answer);
}

// The first bytes of text, up to end, cut to what a vin_result's text holds.
template <std::size_t Size>
void copy_cut(char (&to)[Size], const char* text, const char* end) {
  std::size_t length = static_cast<std::size_t>(end - text);
  if (length > Size - 1) {
    length = detail::whole_character_cut(text, Size - 1, length);
  }
  std::memcpy(to, text, length);
  to[length] = '\0';
}

// The unit at the end of a number, when the question is asked in a unit
// of length: the question's own is read and passed over; another converts
// a float or double answer, and is left unread after any other number.
template <typename Value>
void take_unit(const detail::Scanned& scanned, const char* units, Value& value, const char*& rest, vin_result& taken) {
  const char* after = nullptr;
  const detail::LengthUnit* written = detail::unit_written(rest, after);
  const detail::LengthUnit* asked_in = written == nullptr ? nullptr : detail::unit_named(units);
  if (asked_in == nullptr) {
    return;
  }
  if (written == asked_in) {
    rest = after;
  } else if constexpr (std::is_floating_point_v<Value>) {
    const detail::UnitFactor factor = detail::factor_between(*written, *asked_in);
    value = static_cast<Value>(
        detail::scaled_decimal(scanned, factor.numerator, factor.denominator, std::is_same_v<Value, float>));
    taken.converted = true;
    taken.unit = written->symbol;
    rest = after;
  }
}

// An integer's answer in another unit of length ("1ft", "1.5 ft", ".2 m" at
// a question in inches): its number read as a float or double answer's is,
// converted exactly, then cut toward zero to the slot's width as a decimal
// answer is. False, with nothing taken, when no other unit follows the number
// read so, or the question's own unit follows the integer: the integer's
// own reading stands.
bool take_integer_in_other_unit(const char* answer, const char* units, detail::SlotInteger& value,
                                detail::Scanned& scanned, const char*& unit_end, vin_result& taken) {
  const detail::LengthUnit* asked_in = detail::unit_named(units);
  if (asked_in == nullptr) {
    return false;
  }
  detail::Scanned integer;
  std::uint64_t bits = 0;
  const char* after = nullptr;
  if (detail::scan_integer(answer, bits, integer) && detail::unit_written(integer.end, after) == asked_in) {
    return false;
  }
  double magnitude = 0;
  if (!detail::scan_decimal(answer, magnitude, scanned)) {
    return false;
  }
  const detail::LengthUnit* written = detail::unit_written(scanned.end, after);
  if (written == nullptr || written == asked_in) {
    return false;
  }
  const detail::UnitFactor factor = detail::factor_between(*written, *asked_in);
  value.bits = detail::cut_to(value.shape, detail::scaled_low_bits(scanned, factor.numerator, factor.denominator));
  unit_end = after;
  taken.converted = true;
  taken.unit = written->symbol;
  return true;
}

// Stores the value of the answer, or the default and why not. Written
// into each caller: a call more on vin's path is a tenth of what the
// comparison with C allows, and vin_given would make it one.
template <typename Value>
[[gnu::always_inline]] inline void take_answer(const char* answer, void* slot, const Value& shown_default,
                                               const char* units, vin_result& taken) {
  // An empty answer, the usual one, takes the default at once.
  if (*answer == '\0') {
    put(slot, shown_default);
    taken.taken = taken_as::default_for_empty;
    return;
  }
  Value value = shown_default;  // replaced by the answer's, an integer's shape kept
  detail::Scanned scanned;
  bool in_other_unit = false;
  const char* unit_end = nullptr;
  if constexpr (is_integer_slot<Value>) {
    in_other_unit = take_integer_in_other_unit(answer, units, value, scanned, unit_end, taken);
  }
  if (!in_other_unit && !scan_answer(answer, value, scanned)) {
    put(slot, shown_default);
    const char* text = detail::skip_white_space(answer);
    if (*text == '\0') {
      taken.taken = taken_as::default_for_empty;
    } else {
      taken.taken = taken_as::default_for_no_number;
      copy_cut(taken.text, answer, answer + std::strlen(answer));
    }
    return;
  }
  const char* rest = in_other_unit ? unit_end : scanned.end;
  if constexpr (is_integer_slot<Value>) {
    // The question's own unit after the integer is read and passed over.
    const char* after = nullptr;
    if (!in_other_unit && *rest != '\0' && detail::unit_written(rest, after) == detail::unit_named(units) &&
        after != nullptr) {
      rest = after;
    }
  } else if constexpr (!std::is_same_v<Value, signed char>) {
    // Only text after the number can be a unit.
    if (*rest != '\0') {
      take_unit(scanned, units, value, rest, taken);
    }
    taken.ambiguous_comma = scanned.ambiguous_comma;
  }
  put(slot, value);
  taken.wrapped = scanned.wrapped && !in_other_unit;
  if (taken.converted || taken.ambiguous_comma || taken.wrapped) {
    copy_cut(taken.number, detail::skip_white_space(answer), scanned.end);
  }
  if (*rest != '\0') {
    rest = detail::skip_white_space(rest);
    if (*rest != '\0') {
      copy_cut(taken.text, rest, rest + std::strlen(rest));
    }
  }
}

// "question [shown] ? ", written at once.
void write_text_prompt(const char* question, const char* shown) {
  detail::OutputText prompt(stdout);
  prompt.append(std::string_view(question));
  prompt.append(" [");
  prompt.append(std::string_view(shown));
  prompt.append("] ? ");
  prompt.finish();
}

// A string shows the slot's current text and takes the whole answer line,
// blanks included, unless the line is empty.
void ask_for_text(const char* question, char* slot, vin_result& taken) {
  write_text_prompt(question, slot);
  char answer[detail::answer_line_capacity];
  if (!read_answer(answer)) {
    taken.taken = taken_as::default_for_no_input;
  } else if (answer[0] == '\0') {
    taken.taken = taken_as::default_for_empty;
  } else {
    std::memcpy(slot, answer, std::strlen(answer) + 1);
  }
}

// The prompt of a number, "question [default units] ? ", composed in one
// text and written at once: each write to a stream costs more than the
// copying.
template <typename Value>
void write_prompt(const char* question, const Value& shown_default, const char* spec, std::int8_t code,
                  const char* units) {
  detail::OutputText prompt(stdout);
  prompt.append(std::string_view(question));
  prompt.append(" [");
  bool printed = false;
  if constexpr (std::is_same_v<Value, signed char>) {
    const detail::SlotInteger character{static_cast<unsigned char>(shown_default), detail::integer_shape(code)};
    printed = detail::print_value("", character, spec, detail::printing_rows[code], prompt);
  } else {
    printed = detail::print_value("", shown_default, spec, detail::printing_rows[code], prompt);
  }
  if (!printed) {
    detail::refuse_print(prompt);
  }
  if (*units != '\0') {
    prompt.append(' ');
    prompt.append(std::string_view(units));
  }
  prompt.append("] ? ");
  prompt.finish();
}

// A number is read from the whole line, however long, so that every text
// the printer shows reads back as the number it denotes.
template <typename Value>
void ask_for_value(const char* question, void* slot, const char* spec, std::int8_t code, double default_value,
                   const char* units, vin_result& taken) {
  const Value shown_default = in_slot_type<Value>(default_value, code);
  write_prompt(question, shown_default, spec, code, units);
  detail::WholeLine line;
  std::fflush(stdout);
  if (!detail::read_whole_line(line)) {
    put(slot, shown_default);
    taken.taken = taken_as::default_for_no_input;
    return;
  }
  if (!line.whole()) {
    put(slot, shown_default);
    taken.taken = taken_as::default_for_too_long;
    return;
  }
  take_answer(line.text(), slot, shown_default, units, taken);
}

// vin's work, written out into each of its callers: a call more is a
// tenth of what the comparison with C allows.
inline void ask_into(const char* question, void* slot, const char* spec, std::int8_t code, double default_value,
                     const char* units, vin_result& answer) {
  with_slot_type(
      code,
      [&](auto tag) {
        using Value = typename decltype(tag)::type;
        if constexpr (std::is_same_v<Value, char*>) {
          ask_for_text(question, static_cast<char*>(slot), answer);
        } else {
          static_assert(sizeof(Value) <= sizeof(double));
          assert(slot_type(code)->width == sizeof(Value));
          ask_for_value<AskedValue<Value>>(question, slot, spec, code, default_value, units, answer);
        }
      },
      [&] { detail::refuse_question(question, spec, answer); });
}

}  // namespace

void detail::ask(const char* question, void* slot, const char* spec, std::int8_t code, double default_value,
                 const char* units, vin_result& fresh) {
  ask_into(question, slot, spec, code, default_value, units, fresh);
}

void vin(const char* question, void* slot, const char* spec, double default_value, const char* units,
         vin_result* taken) {
  if (taken == nullptr) {
    vin(question, slot, spec, default_value, units);
    return;
  }
  *taken = vin_result{};
  ask_into(question, slot, spec, classify(spec), default_value, units, *taken);
}

void vin(const char* question, void* slot, const char* spec, double default_value, const char* units) {
  vin_result ignored;
  ask_into(question, slot, spec, classify(spec), default_value, units, ignored);
}

void vin_given(const char* answer, void* slot, const char* spec, double default_value, const char* units,
               vin_result* taken) {
  vin_result ignored;
  vin_result& given = taken == nullptr ? ignored : *taken;
  given = vin_result{};
  const std::int8_t code = classify(spec);
  with_slot_type(
      code,
      [&](auto tag) {
        using Value = typename decltype(tag)::type;
        if constexpr (std::is_same_v<Value, char*>) {
          char* text = static_cast<char*>(slot);
          if (*answer == '\0') {
            given.taken = taken_as::default_for_empty;
          } else {
            std::size_t kept = std::strlen(answer);
            if (kept > detail::answer_capacity - 1) {
              kept = detail::whole_character_cut(answer, detail::answer_capacity - 1, kept);
            }
            std::memcpy(text, answer, kept);
            text[kept] = '\0';
          }
        } else {
          take_answer(answer, slot, in_slot_type<AskedValue<Value>>(default_value, code), units, given);
        }
      },
      [&] { given.taken = taken_as::refused; });
}

void detail::refuse_question(const char* question, const char* spec, vin_result& taken) {
  // cf names what is wrong with a specification that names no type, after
  // the question.
  std::fputs(question, stdout);
  std::fputs(" [", stdout);
  if (classify(spec) < 0) {
    cf(spec);
  }
  std::puts("VIN ERROR");
  taken.taken = taken_as::refused;
}

bool detail::ask_for_line(const char* question, const char* shown, line_sink keep, void* context) {
  write_text_prompt(question, shown);
  std::fflush(stdout);
  return read_line(keep, context);
}

}  // namespace console_io
