// The value prompt.
//
// "question [default units] ? ", then one answer line. The default is
// converted to the slot's type once, into the echo copy: vpr shows that copy
// and an answer that yields no value stores it, so the default shown is
// exactly the value stored.
#include <console_io/console_io.hpp>

#include <cstdio>
#include <cstring>

#include "answer_line.hpp"
#include "answer_scan.hpp"
#include "value_conversion.hpp"

namespace console_io {

namespace {

// Bytes of the value slot, by conversion type code (a string has none here).
constexpr std::size_t slot_width[] = {1, 0, 2, 2, 2, 2, 4, 4, 4, 8};

// Room for a value of any type but string.
struct EchoCopy {
  alignas(double) unsigned char bytes[sizeof(double)];
};

template <typename Value>
void put(void* slot, Value value) {
  std::memcpy(slot, &value, sizeof value);
}

// Stores the low bits of an integer at the slot's width.
void put_integer(std::int8_t code, void* slot, std::uint64_t bits) {
  switch (code) {
    case code_char:
      put(slot, static_cast<signed char>(static_cast<unsigned char>(bits)));
      break;
    case code_short:
    case code_int:
      put(slot, static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
      break;
    case code_unsigned_short:
    case code_unsigned:
      put(slot, static_cast<std::uint16_t>(bits));
      break;
    case code_long:
      put(slot, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
      break;
    default:
      put(slot, static_cast<std::uint32_t>(bits));
      break;
  }
}

// Integers are cut toward zero and keep the slot's width of low bits; a
// float is the nearest float; a double is the default itself.
void convert_default(std::int8_t code, double default_value, void* copy) {
  if (code == code_float) {
    put(copy, detail::nearest_float(default_value));
  } else if (code == code_double) {
    put(copy, default_value);
  } else {
    put_integer(code, copy, detail::low_bits(default_value));
  }
}

// Scans the answer with the conversion of the slot's type, straight into the
// slot; false when the line yields no value.
bool scan_answer(std::int8_t code, const char* answer, void* slot) {
  switch (code) {
    case code_char: {
      char character = '\0';
      if (!detail::scan_character(answer, character)) {
        return false;
      }
      put(slot, static_cast<signed char>(character));
      return true;
    }
    case code_float:
    case code_double: {
      double value = 0;
      if (!detail::scan_decimal(answer, value)) {
        return false;
      }
      if (code == code_float) {
        put(slot, detail::nearest_float(value));
      } else {
        put(slot, value);
      }
      return true;
    }
    default: {
      std::uint64_t bits = 0;
      if (!detail::scan_integer(answer, bits)) {
        return false;
      }
      put_integer(code, slot, bits);
      return true;
    }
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

}  // namespace

void vin(const char* question, void* slot, const char* spec, double default_value, const char* units) {
  std::fputs(question, stdout);
  std::fputs(" [", stdout);
  const std::int8_t code = cf(spec);
  if (code < code_char || code > code_double) {
    std::puts("VIN ERROR");
    return;
  }
  if (code == code_string) {
    ask_for_text(static_cast<char*>(slot));
    return;
  }
  EchoCopy echo{};
  convert_default(code, default_value, echo.bytes);
  vpr("", echo.bytes, spec);
  write_prompt_tail(units);
  char answer[detail::answer_capacity];
  if (!read_answer(answer) || !scan_answer(code, answer, slot)) {
    std::memcpy(slot, echo.bytes, slot_width[code]);
  }
}

}  // namespace console_io
