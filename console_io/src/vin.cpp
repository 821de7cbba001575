// The value prompt.
//
// "question [default units] ? ", then one answer line. The default is
// converted to the slot's type once, into the echo copy: the printer shows
// that copy and an answer that yields no value stores it, so the default
// shown is exactly the value stored.
#include <console_io/console_io.hpp>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "answer_line.hpp"
#include "answer_scan.hpp"
#include "printing.hpp"
#include "value_conversion.hpp"

namespace console_io {

namespace {

template <typename Value>
void put(void* slot, Value value) {
  std::memcpy(slot, &value, sizeof value);
}

// A double (the default, or a decimal answer) in the slot's type: integers
// are cut toward zero and keep the slot's width of low bits; a float is the
// nearest float; a double is the value itself.
template <typename Value>
Value in_slot_type(double value) {
  if constexpr (std::is_same_v<Value, float>) {
    return detail::nearest_float(value);
  } else if constexpr (std::is_same_v<Value, double>) {
    return value;
  } else {
    using Bits = std::make_unsigned_t<Value>;
    return static_cast<Value>(static_cast<Bits>(detail::low_bits(value)));
  }
}

// Scans the answer with the conversion of the slot's type; false when the
// line yields no value.
template <typename Value>
bool scan_answer(const char* answer, Value& value) {
  if constexpr (std::is_same_v<Value, signed char>) {
    char character = '\0';
    const bool scanned = detail::scan_character(answer, character);
    value = static_cast<signed char>(character);
    return scanned;
  } else if constexpr (std::is_floating_point_v<Value>) {
    double decimal = 0;
    const bool scanned = detail::scan_decimal(answer, decimal);
    value = in_slot_type<Value>(decimal);
    return scanned;
  } else {
    std::uint64_t bits = 0;
    const bool scanned = detail::scan_integer(answer, bits);
    using Bits = std::make_unsigned_t<Value>;
    value = static_cast<Value>(static_cast<Bits>(bits));
    return scanned;
  }
}

// The question must be on the screen, or reach the program driving us
// through a pipe, before the answer is awaited.
bool read_answer(char (&answer)[detail::answer_capacity]) {
  std::fflush(stdout);
  return detail::read_answer_line(answer);
}

void write_prompt_tail(const char* units) {
  if (*units != '\0') {
    std::fputc(' ', stdout);
    std::fputs(units, stdout);
  }
  std::fputs("] ? ", stdout);
}

// A string shows the slot's current text and takes the whole answer line,
// blanks included, unless the line is empty.
void ask_for_text(char* slot) {
  std::fputs(slot, stdout);
  std::fputs("] ? ", stdout);
  char answer[detail::answer_capacity];
  if (read_answer(answer) && answer[0] != '\0') {
    std::memcpy(slot, answer, std::strlen(answer) + 1);
  }
}

template <typename Value>
void ask_for_value(void* slot, const char* spec, std::int8_t code, double default_value, const char* units) {
  const Value echo = in_slot_type<Value>(default_value);
  detail::print_classified("", &echo, spec, code);
  write_prompt_tail(units);
  char answer[detail::answer_capacity];
  Value value{};
  put(slot, read_answer(answer) && scan_answer(answer, value) ? value : echo);
}

}  // namespace

void vin(const char* question, void* slot, const char* spec, double default_value, const char* units) {
  std::fputs(question, stdout);
  std::fputs(" [", stdout);
  const std::int8_t code = cf(spec);
  with_slot_type(
      code,
      [&](auto tag) {
        using Value = typename decltype(tag)::type;
        if constexpr (std::is_same_v<Value, char*>) {
          ask_for_text(static_cast<char*>(slot));
        } else {
          static_assert(sizeof(Value) <= sizeof(double));
          assert(slot_type(code)->width == sizeof(Value));
          ask_for_value<Value>(slot, spec, code, default_value, units);
        }
      },
      [] { std::puts("VIN ERROR"); });
}

bool detail::ask_for_line(const char* question, const char* shown, line_sink keep, void* context) {
  std::fputs(question, stdout);
  std::fputs(" [", stdout);
  std::fputs(shown, stdout);
  std::fputs("] ? ", stdout);
  std::fflush(stdout);
  return read_line(keep, context);
}

}  // namespace console_io
