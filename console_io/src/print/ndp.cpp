// The fewest decimals that reproduce a value.
//
// For count = 0, 1, ..., 9 the value is taken as printed with that
// precision and the conversion of the specification's type letter would
// write it, and as that text would read back; no text is written. For the
// fixed-point letters f and F this is worked out in integer arithmetic
// (fixed_decimals.cpp); for the exponent forms e, E, g and G the value is
// rounded to the form's significant digits from its exact digits, and the
// decimal converted to its nearest double.
// The first count whose read-back value lies strictly within 1e-9 of the
// value is the answer; 10 when none does.
//
// The tolerance is absolute: a value below 1e-9 needs no decimals at all.
// A float is compared in single precision on both sides (the read-back
// double is rounded to float first), so its own representation error never
// asks for more decimals: the float 0.1 needs 1, not 9.
//
// An infinity or a not-a-number value gets 0 without any trial: its text
// reads back as no number, and a difference that is not a number ends the
// search at its first count.
#include "print/ndp.hpp"

#include <console_io/console_io.hpp>

#include <cmath>
#include <cstring>

#include "numbers/exact_decimal.hpp"
#include "numbers/nearest_double.hpp"
#include "numbers/value_conversion.hpp"
#include "print/fixed_decimals.hpp"
#include "print/printing_format.hpp"

namespace console_io {

namespace detail {

namespace {

constexpr double tolerance = decimal_count_tolerance;

// What the text of "%.<count><letter>" of the value reads back as, for
// the exponent forms: the value rounded to its significant digits (count
// + 1 for e, count for g, at least one), then to the nearest double.
double exponent_form_trial(double value, char letter, int count) {
  const bool g_form = letter == 'g' || letter == 'G';
  const int significant = g_form ? (count > 0 ? count : 1) : count + 1;
  const RoundedDecimal rounded = rounded_to_significant(std::fabs(value), significant);
  const double magnitude = nearest_double_of(rounded.digits, rounded.exponent);
  return std::signbit(value) ? -magnitude : magnitude;
}

double read_back_difference(float value, double read_back) {
  return static_cast<double>(value) - static_cast<double>(nearest_float(read_back));
}

double read_back_difference(double value, double read_back) { return value - read_back; }

template <typename Value>
std::int16_t fewest_decimals(Value value, char letter) {
  if (!std::isfinite(value)) {
    return 0;
  }
  if (letter == 'f' || letter == 'F') {
    return fixed_decimal_count(value);
  }
  for (std::int16_t count = 0; count <= most_decimals_tried; ++count) {
    const double difference =
        read_back_difference(value, exponent_form_trial(static_cast<double>(value), letter, count));
    if (std::isnan(difference) || std::fabs(difference) < tolerance) {
      return count;
    }
  }
  return most_decimals_tried + 1;
}

}  // namespace

std::int16_t decimal_count(float value, char letter) { return fewest_decimals(value, letter); }

std::int16_t decimal_count(double value, char letter) { return fewest_decimals(value, letter); }

char trial_letter(const char* spec) {
  const char* letter = type_letter(spec);
  return letter != nullptr ? *letter : 'f';
}

}  // namespace detail

std::int16_t ndp(const void* slot, const char* spec) {
  const char letter = detail::trial_letter(spec);
  if (cf(spec) == code_float) {
    float value = 0;
    std::memcpy(&value, slot, sizeof value);
    return detail::decimal_count(value, letter);
  }
  double value = 0;
  std::memcpy(&value, slot, sizeof value);
  return detail::decimal_count(value, letter);
}

}  // namespace console_io
