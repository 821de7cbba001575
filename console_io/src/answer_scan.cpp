#include "answer_scan.hpp"

#include "characters.hpp"

#include <charconv>
#include <limits>
#include <system_error>

namespace console_io::detail {

namespace {

constexpr bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* skip_white_space(const char* text) {
  while (is_white_space(*text)) {
    ++text;
  }
  return text;
}

const char* skip_digits(const char* text) {
  while (is_digit(*text)) {
    ++text;
  }
  return text;
}

// Takes an optional sign; true when it is a minus.
bool take_sign(const char*& text) {
  if (*text == '+' || *text == '-') {
    return *text++ == '-';
  }
  return false;
}

// Far beyond any exponent a double can reach, and far from overflowing.
constexpr long exponent_ceiling = 100000;

// The exponent's value, held at the ceiling once it is larger.
long exponent_value(const char* text, const char* end) {
  const bool negative = take_sign(text);
  long value = 0;
  for (; text != end && value < exponent_ceiling; ++text) {
    value = value * 10 + (*text - '0');
  }
  return negative ? -value : value;
}

// A number that from_chars reports out of range lies outside
// [DBL_TRUE_MIN / 2, DBL_MAX + ulp / 2) and has rounded to infinity or to
// zero; which one follows from its decimal magnitude alone. With k the
// place of its leading significant digit (the count of integral digits from
// the first non-zero one, or minus the count of zeros right after the point
// when it is below 1) plus the exponent, the number lies in
// [10^(k-1), 10^k). So k > 0 means at least 1, and a number of at least 1
// that is out of range lies above DBL_MAX; k <= 0 means below 1, and then
// out of range is below the smallest subnormal.
bool overflows(const char* number, const char* mantissa_end, long exponent) {
  const char* digit = number;
  while (*digit == '0') {
    ++digit;
  }
  long place = 0;
  if (is_digit(*digit)) {
    place = static_cast<long>(skip_digits(digit) - digit);
  } else if (*digit == '.') {
    for (++digit; digit != mantissa_end && *digit == '0'; ++digit) {
      --place;
    }
  }
  return place + exponent > 0;
}

}  // namespace

bool scan_character(const char* line, char& character) {
  if (*line == '\0') {
    return false;
  }
  character = *line;
  return true;
}

bool scan_integer(const char* line, std::uint64_t& bits) {
  const char* text = skip_white_space(line);
  const bool negative = take_sign(text);
  if (!is_digit(*text)) {
    return false;
  }
  std::uint64_t magnitude = 0;
  for (; is_digit(*text); ++text) {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(*text - '0');
  }
  bits = negative ? 0 - magnitude : magnitude;
  return true;
}

bool scan_decimal(const char* line, double& value) {
  const char* text = skip_white_space(line);
  const bool negative = take_sign(text);
  const char* number = text;
  const char* integral_end = skip_digits(number);
  const char* mantissa_end = integral_end;
  bool has_digit = integral_end != number;
  if (*mantissa_end == '.') {
    const char* fraction_end = skip_digits(mantissa_end + 1);
    has_digit = has_digit || fraction_end != mantissa_end + 1;
    mantissa_end = fraction_end;
  }
  if (!has_digit) {
    return false;
  }
  const char* number_end = mantissa_end;
  long exponent = 0;
  if (*mantissa_end == 'e' || *mantissa_end == 'E') {
    const char* exponent_digits = mantissa_end + 1;
    if (*exponent_digits == '+' || *exponent_digits == '-') {
      ++exponent_digits;
    }
    if (is_digit(*exponent_digits)) {
      number_end = skip_digits(exponent_digits);
      exponent = exponent_value(mantissa_end + 1, number_end);
    }
  }
  double magnitude = 0;
  const auto result = std::from_chars(number, number_end, magnitude, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    magnitude = overflows(number, mantissa_end, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace console_io::detail
