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

// Where a line is cut: after 39 bytes, or before a UTF-8 character that
// would straddle that point. Read from the start of the line, a character
// is a lead byte (110xxxxx, 1110xxxx, 11110xxx: two, three or four bytes in
// all) followed by as many continuation bytes (10xxxxxx); anything else is
// one byte that is not UTF-8, kept as it comes.
inline std::size_t reference_cut(const std::string& raw) {
  constexpr std::size_t limit = 39;
  if (raw.size() <= limit) {
    return raw.size();
  }
  std::size_t at = 0;
  while (at < limit) {
    const auto lead = static_cast<unsigned char>(raw[at]);
    const std::size_t length = lead >= 0xF0 && lead < 0xF8   ? 4
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xC0 && lead < 0xE0 ? 2
                                                             : 1;
    bool whole = length > 1 && at + length <= raw.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(raw[at + k]) & 0xC0) == 0x80;
    }
    if (!whole) {
      ++at;  // one byte, UTF-8 or not
    } else if (at + length > limit) {
      return at;  // the character would straddle the cut
    } else {
      at += length;
    }
  }
  return limit;
}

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
  line.answer = raw.substr(0, reference_cut(raw));
  line.answer = line.answer.substr(0, line.answer.find('\0'));
  return line;
}

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// The digits at i, with digit groups ("1,234,567"), without their commas;
// moves i past them.
inline std::string reference_integral_digits(const std::string& answer, std::size_t& i) {
  std::string digits;
  while (i < answer.size() && is_decimal_digit(answer[i])) {
    digits += answer[i++];
  }
  if (digits.empty() || digits.size() > 3) {
    return digits;
  }
  const auto digit_at = [&](std::size_t k) { return k < answer.size() && is_decimal_digit(answer[k]); };
  while (i < answer.size() && answer[i] == ',' && digit_at(i + 1) && digit_at(i + 2) && digit_at(i + 3) &&
         !digit_at(i + 4)) {
    digits += answer.substr(i + 1, 3);
    i += 4;
  }
  return digits;
}

inline std::size_t reference_skip_space(const std::string& answer) {
  std::size_t i = 0;
  while (i < answer.size() && is_space(answer[i])) {
    ++i;
  }
  return i;
}

inline bool reference_integer(const std::string& answer, std::uint32_t& low_bits) {
  std::size_t i = reference_skip_space(answer);
  bool negative = false;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) {
    negative = answer[i] == '-';
    ++i;
  }
  const std::string digits = reference_integral_digits(answer, i);
  if (digits.empty()) {
    return false;
  }
  std::uint32_t value = 0;
  for (const char digit : digits) {
    value = value * 10U + static_cast<std::uint32_t>(digit - '0');
  }
  low_bits = negative ? 0U - value : value;
  return true;
}

// N/D, W N/D and W-N/D after the sign: W + N/D, D not zero.
inline bool reference_fraction(const std::string& answer, std::size_t i, double& magnitude) {
  const auto run_end = [&](std::size_t k) {
    while (k < answer.size() && is_decimal_digit(answer[k])) {
      ++k;
    }
    return k;
  };
  const auto fraction_at = [&](std::size_t k, double& value) {
    const std::size_t n_end = run_end(k);
    if (n_end == k || n_end >= answer.size() || answer[n_end] != '/') {
      return false;
    }
    const std::size_t d_end = run_end(n_end + 1);
    if (d_end == n_end + 1) {
      return false;
    }
    const double d = std::strtod(answer.substr(n_end + 1, d_end - n_end - 1).c_str(), nullptr);
    if (d == 0) {
      return false;
    }
    value = std::strtod(answer.substr(k, n_end - k).c_str(), nullptr) / d;
    return true;
  };
  if (fraction_at(i, magnitude)) {
    return true;
  }
  const std::size_t w_end = run_end(i);
  if (w_end == i) {
    return false;
  }
  std::size_t k = w_end;
  if (k < answer.size() && answer[k] == '-') {
    ++k;
  } else {
    while (k < answer.size() && (answer[k] == ' ' || answer[k] == '\t')) {
      ++k;
    }
  }
  double part = 0;
  if (k == w_end || !fraction_at(k, part)) {
    return false;
  }
  magnitude = std::strtod(answer.substr(i, w_end - i).c_str(), nullptr) + part;
  return true;
}

inline bool reference_decimal(const std::string& answer, double& value) {
  std::size_t i = reference_skip_space(answer);
  bool negative = false;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) {
    negative = answer[i] == '-';
    ++i;
  }
  double magnitude = 0;
  if (reference_fraction(answer, i, magnitude)) {
    value = negative ? -magnitude : magnitude;
    return true;
  }
  std::string number = reference_integral_digits(answer, i);
  std::size_t digits = number.size();
  if (i < answer.size() && answer[i] == '.') {
    number += '.';
    for (++i; i < answer.size() && is_decimal_digit(answer[i]); ++i) {
      number += answer[i];
      ++digits;
    }
  }
  if (digits == 0) {
    return false;
  }
  // An exponent: e or E with an optional sign, or the engineering form's
  // blank and capital E with an optional minus; digits must follow.
  std::size_t j = std::string::npos;
  if (i < answer.size() && (answer[i] == 'e' || answer[i] == 'E')) {
    j = i + 1;
    if (j < answer.size() && (answer[j] == '-' || answer[j] == '+')) {
      ++j;
    }
  } else if (answer.compare(i, 2, " E") == 0) {
    j = i + 2;
    if (j < answer.size() && answer[j] == '-') {
      ++j;
    }
  }
  if (j != std::string::npos && j < answer.size() && is_decimal_digit(answer[j])) {
    const std::size_t sign = answer[j - 1] == '-' || answer[j - 1] == '+' ? j - 1 : j;
    number += 'e';
    number += answer.substr(sign, j - sign);
    while (j < answer.size() && is_decimal_digit(answer[j])) {
      number += answer[j++];
    }
  }
  magnitude = std::strtod(number.c_str(), nullptr);
  value = negative ? -magnitude : magnitude;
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
