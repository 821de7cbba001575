// The fewest decimals that reproduce a value.
//
// For count = 0, 1, ..., 9 the value is printed with that precision and the
// conversion of the specification's type letter, and the text is read back.
// The first count whose read-back value lies strictly within 1e-9 of the
// value is the answer; 10 when none does.
//
// The tolerance is absolute: a value below 1e-9 needs no decimals at all.
// A float is compared in single precision on both sides (the read-back
// double is rounded to float first), so its own representation error never
// asks for more decimals: the float 0.1 needs 1, not 9.
#include <console_io/console_io.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "answer_scan.hpp"
#include "classic_numbers.hpp"
#include "spec_text.hpp"
#include "value_conversion.hpp"

namespace console_io {

namespace {

constexpr double tolerance = 1e-9;
constexpr std::int16_t most_decimals_tried = 9;

// "%.9f" of -DBL_MAX has 320 characters; every trial text is shorter.
constexpr std::size_t trial_capacity = 400;

int print_trial(char (&trial)[trial_capacity], char letter, int count, double value) {
  switch (letter) {
    case 'e':
      return std::snprintf(trial, sizeof trial, "%.*e", count, value);
    case 'E':
      return std::snprintf(trial, sizeof trial, "%.*E", count, value);
    case 'g':
      return std::snprintf(trial, sizeof trial, "%.*g", count, value);
    case 'G':
      return std::snprintf(trial, sizeof trial, "%.*G", count, value);
    case 'F':
      return std::snprintf(trial, sizeof trial, "%.*F", count, value);
    default:
      return std::snprintf(trial, sizeof trial, "%.*f", count, value);
  }
}

// Specifications without a type letter ("d") are tried with "f".
char trial_letter(const char* spec) {
  const char* letter = detail::type_letter(spec);
  return letter != nullptr ? *letter : 'f';
}

template <typename Value>
std::int16_t decimal_count(Value value, char letter) {
  // An infinity or not-a-number value reads back as no number: its
  // difference is not a number, which ends the search at once.
  if (!std::isfinite(value)) {
    return 0;
  }
  detail::ClassicNumbers classic_numbers;
  char trial[trial_capacity];
  for (std::int16_t count = 0; count <= most_decimals_tried; ++count) {
    print_trial(trial, letter, count, static_cast<double>(value));
    double read_back = 0;
    detail::scan_decimal(trial, read_back);
    double difference = 0;
    if constexpr (sizeof(Value) == sizeof(float)) {
      difference = static_cast<double>(value) - static_cast<double>(detail::nearest_float(read_back));
    } else {
      difference = value - read_back;
    }
    if (std::isnan(difference) || std::fabs(difference) < tolerance) {
      return count;
    }
  }
  return most_decimals_tried + 1;
}

}  // namespace

std::int16_t ndp(const void* slot, const char* spec) {
  const std::int8_t code = cf(spec);
  const char letter = trial_letter(spec);
  if (code == code_float) {
    float value = 0;
    std::memcpy(&value, slot, sizeof value);
    return decimal_count(value, letter);
  }
  double value = 0;
  std::memcpy(&value, slot, sizeof value);
  return decimal_count(value, letter);
}

}  // namespace console_io
