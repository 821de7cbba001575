// An independent statement of the console's reading rules, for the
// fuzzers' oracles: which line an answer is, and what each conversion takes
// from it. Written from the rules, not from the library's code: integers
// are taken in 32-bit arithmetic (only their low 32 bits ever matter) and
// decimals are converted by the C library's strtod, so that a fault in the
// library's own conversion shows as a difference.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzzing {

struct ReferenceLine {
  bool present = false;  // false: end of input before any character
  std::string answer;    // at most 39 characters, up to any NUL
  std::size_t consumed = 0;
};

inline ReferenceLine first_line(const std::string& input) {
  ReferenceLine line;
  if (input.empty()) {
    return line;
  }
  line.present = true;
  const std::size_t newline = input.find('\n');
  std::string raw = input.substr(0, newline);
  line.consumed = newline == std::string::npos ? input.size() : newline + 1;
  if (newline != std::string::npos && !raw.empty() && raw.back() == '\r') {
    raw.pop_back();
  }
  raw = raw.substr(0, 39);
  line.answer = raw.substr(0, raw.find('\0'));
  return line;
}

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

inline bool reference_integer(const std::string& answer, std::uint32_t& low_bits) {
  std::size_t i = 0;
  while (i < answer.size() && is_space(answer[i])) {
    ++i;
  }
  bool negative = false;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) {
    negative = answer[i] == '-';
    ++i;
  }
  if (i == answer.size() || !is_decimal_digit(answer[i])) {
    return false;
  }
  std::uint32_t value = 0;
  for (; i < answer.size() && is_decimal_digit(answer[i]); ++i) {
    value = value * 10U + static_cast<std::uint32_t>(answer[i] - '0');
  }
  low_bits = negative ? 0U - value : value;
  return true;
}

inline bool reference_decimal(const std::string& answer, double& value) {
  std::size_t i = 0;
  while (i < answer.size() && is_space(answer[i])) {
    ++i;
  }
  const std::size_t start = i;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) {
    ++i;
  }
  std::size_t digits = 0;
  for (; i < answer.size() && is_decimal_digit(answer[i]); ++i) {
    ++digits;
  }
  if (i < answer.size() && answer[i] == '.') {
    for (++i; i < answer.size() && is_decimal_digit(answer[i]); ++i) {
      ++digits;
    }
  }
  if (digits == 0) {
    return false;
  }
  if (i < answer.size() && (answer[i] == 'e' || answer[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < answer.size() && (answer[j] == '-' || answer[j] == '+')) {
      ++j;
    }
    if (j < answer.size() && is_decimal_digit(answer[j])) {
      while (j < answer.size() && is_decimal_digit(answer[j])) {
        ++j;
      }
      i = j;
    }
  }
  value = std::strtod(answer.substr(start, i - start).c_str(), nullptr);
  return true;
}

// The low 64 bits of the whole number in a finite double, from its binary
// form: |d| = m * 2^e with m an integer of 53 bits.
inline std::uint64_t reference_low_bits(double d) {
  if (!std::isfinite(d)) {
    return 0;
  }
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(d), &exponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = exponent - 53;
  std::uint64_t magnitude = 0;
  if (shift >= 0 && shift < 64) {
    magnitude = m << shift;
  } else if (shift < 0 && shift > -64) {
    magnitude = m >> -shift;
  }
  return d < 0 ? 0 - magnitude : magnitude;
}

inline float reference_float(double d) {
  if (std::isnan(d) || std::fabs(d) <= FLT_MAX) {
    return static_cast<float>(d);
  }
  // Beyond the largest float: rounding to nearest gives infinity from the
  // midpoint to 2^128 on.
  const bool to_infinity = std::fabs(d) >= std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
  const float magnitude = to_infinity ? INFINITY : FLT_MAX;
  return d < 0 ? -magnitude : magnitude;
}

}  // namespace fuzzing
