// An independent statement of the console's reading rules, for the
// fuzzers' oracles: which line an answer is, and what each conversion takes
// from it. Written from the rules, not from the library's code: integers
// are taken in 32-bit arithmetic (only their low 32 bits ever matter) and
// decimals are converted by the C library's strtod, so that a fault in the
// library's own conversion shows as a difference.
#pragma once

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzzing {

struct ReferenceLine {
  bool present = false;  // false: end of input before any character
  std::string answer;    // at most 39 characters, up to any NUL: what a string takes
  std::string whole;     // the whole line up to any NUL: what a number is read from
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
  line.whole = raw.substr(0, raw.find('\0'));
  return line;
}

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
inline bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

// The digits at i, with digit groups ("1,234,567"), without their commas;
// moves i past them and counts the groups. For a decimal, a first group
// that begins with 0 starts none, unless the comma after it stands before
// three digits and then a point or another such group ("000,620.843").
inline std::string reference_integral_digits(const std::string& answer, std::size_t& i, bool decimal = false,
                                             int* groups = nullptr) {
  std::string digits;
  while (i < answer.size() && is_decimal_digit(answer[i])) {
    digits += answer[i++];
  }
  const auto digit_at = [&](std::size_t k) { return k < answer.size() && is_decimal_digit(answer[k]); };
  const auto group_at = [&](std::size_t k) {
    return k < answer.size() && answer[k] == ',' && digit_at(k + 1) && digit_at(k + 2) && digit_at(k + 3) &&
           !digit_at(k + 4);
  };
  const bool zeros_group = group_at(i) && ((i + 4 < answer.size() && answer[i + 4] == '.') || group_at(i + 4));
  if (digits.empty() || digits.size() > 3 || (decimal && digits[0] == '0' && !zeros_group)) {
    return digits;
  }
  while (i < answer.size() && answer[i] == ',' && digit_at(i + 1) && digit_at(i + 2) && digit_at(i + 3) &&
         !digit_at(i + 4)) {
    digits += answer.substr(i + 1, 3);
    i += 4;
    if (groups != nullptr) {
      ++*groups;
    }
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

// N/D, W N/D and W-N/D after the sign: W + N/D, D not zero; end is where
// the fraction ends.
template <typename Real>
Real reference_real(const std::string& text) {
  if constexpr (sizeof(Real) == sizeof(double)) {
    return std::strtod(text.c_str(), nullptr);
  } else {
    return std::strtold(text.c_str(), nullptr);
  }
}

template <typename Real>
bool reference_fraction(const std::string& answer, std::size_t i, Real& magnitude, std::size_t& end) {
  const auto run_end = [&](std::size_t k) {
    while (k < answer.size() && is_decimal_digit(answer[k])) {
      ++k;
    }
    return k;
  };
  const auto fraction_at = [&](std::size_t k, Real& value) {
    const std::size_t n_end = run_end(k);
    if (n_end == k || n_end >= answer.size() || answer[n_end] != '/') {
      return false;
    }
    const std::size_t d_end = run_end(n_end + 1);
    if (d_end == n_end + 1) {
      return false;
    }
    const Real d = reference_real<Real>(answer.substr(n_end + 1, d_end - n_end - 1));
    if (d == 0) {
      return false;
    }
    value = reference_real<Real>(answer.substr(k, n_end - k)) / d;
    end = d_end;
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
  Real part = 0;
  if (k == w_end || !fraction_at(k, part)) {
    return false;
  }
  magnitude = reference_real<Real>(answer.substr(i, w_end - i)) + part;
  return true;
}

// What reference_decimal found besides the value.
struct ReferenceNumber {
  std::size_t begin = 0;  // the sign or first digit
  std::size_t end = 0;
  bool ambiguous_comma = false;
  std::size_t longest_fraction_run = 0;  // of a fraction's W, N and D, after leading zeros
  bool fraction_beyond_doubles = false;
  long double exact = 0;  // the magnitude, in long double precision
};

inline bool reference_decimal(const std::string& answer, double& value, ReferenceNumber* found = nullptr) {
  ReferenceNumber ignored;
  ReferenceNumber& number_found = found == nullptr ? ignored : *found;
  std::size_t i = reference_skip_space(answer);
  number_found.begin = i;
  bool negative = false;
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) {
    negative = answer[i] == '-';
    ++i;
  }
  double magnitude = 0;
  if (reference_fraction(answer, i, magnitude, number_found.end)) {
    reference_fraction(answer, i, number_found.exact, number_found.end);
    // The runs of digits between i and the end, without their leading zeros.
    for (std::size_t k = i; k < number_found.end;) {
      if (!is_decimal_digit(answer[k])) {
        ++k;
        continue;
      }
      while (k < number_found.end && answer[k] == '0') {
        ++k;
      }
      std::size_t run = 0;
      for (; k < number_found.end && is_decimal_digit(answer[k]); ++k) {
        ++run;
      }
      number_found.longest_fraction_run = std::max(number_found.longest_fraction_run, run);
    }
    // Runs beyond the double range are divided by their leading digits,
    // which this statement does not follow.
    number_found.fraction_beyond_doubles = number_found.longest_fraction_run > 308;
    value = negative ? -magnitude : magnitude;
    return true;
  }
  int groups = 0;
  std::string number = reference_integral_digits(answer, i, true, &groups);
  const std::size_t whole_end = i;
  std::size_t digits = number.size();
  // Without a group, a comma before a digit is the decimal point.
  const bool decimal_comma =
      digits > 0 && groups == 0 && i + 1 < answer.size() && answer[i] == ',' && is_decimal_digit(answer[i + 1]);
  if (i < answer.size() && (answer[i] == '.' || decimal_comma)) {
    number += '.';
    for (++i; i < answer.size() && is_decimal_digit(answer[i]); ++i) {
      number += answer[i];
      ++digits;
    }
  }
  if (digits == 0) {
    return false;
  }
  number_found.ambiguous_comma = groups == 1 && i == whole_end;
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
    i = j;
  }
  number_found.end = i;
  magnitude = std::strtod(number.c_str(), nullptr);
  number_found.exact = std::strtold(number.c_str(), nullptr);
  value = negative ? -magnitude : magnitude;
  return true;
}

// A unit of length written at i, after blanks or tabs: its size in tenths
// of a millimetre, 0 when there is none; moves i past it.
inline int reference_unit(const std::string& answer, std::size_t& i) {
  std::size_t k = i;
  while (k < answer.size() && (answer[k] == ' ' || answer[k] == '\t')) {
    ++k;
  }
  if (k < answer.size() && (answer[k] == '"' || answer[k] == '\'')) {
    i = k + 1;
    return answer[k] == '"' ? 254 : 3048;
  }
  std::string word;
  std::size_t end = k;
  for (; end < answer.size() && std::isalpha(static_cast<unsigned char>(answer[end])) != 0; ++end) {
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(answer[end])));
  }
  int size = 0;
  if (word == "in" || word == "inch" || word == "inches") {
    size = 254;
  } else if (word == "ft") {
    size = 3048;
  } else if (word == "mm" || word == "millimetre" || word == "millimetres" || word == "millimeter" ||
             word == "millimeters") {
    size = 10;
  } else if (word == "cm") {
    size = 100;
  } else if (word == "m") {
    size = 10000;
  }
  if (size != 0) {
    i = end;
  }
  return size;
}

// The magnitude exact in long double converted from one unit to another
// and rounded to the target (a float when single); false when the long
// double's few roundings leave the result unsure: it lies too near a point
// halfway between two neighbours of the target.
inline bool reference_converted(long double magnitude, int from, int to, bool single, double& value) {
  const long double x = magnitude * from / to;
  if (x == 0) {
    value = 0;
    return true;
  }
  const long double largest = single ? static_cast<long double>(FLT_MAX) : static_cast<long double>(DBL_MAX);
  const long double half_last_place = single ? std::ldexp(1.0L, 103) : std::ldexp(1.0L, 970);
  if (x >= largest + half_last_place) {
    value = HUGE_VAL;
    return std::fabs(x - (largest + half_last_place)) > x * std::ldexp(1.0L, -58);
  }
  const double rounded = single ? static_cast<double>(static_cast<float>(x)) : static_cast<double>(x);
  const double below = single ? std::nextafter(static_cast<float>(rounded), 0.0F) : std::nextafter(rounded, 0.0);
  const double above =
      single ? std::nextafter(static_cast<float>(rounded), HUGE_VALF) : std::nextafter(rounded, HUGE_VAL);
  const long double window = x * std::ldexp(1.0L, -58);
  for (const double neighbour : {below, above}) {
    const long double halfway = (static_cast<long double>(rounded) + neighbour) / 2;
    if (std::fabs(x - halfway) <= window) {
      return false;
    }
  }
  value = rounded;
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

namespace fuzzing {

// A float or double answer to a question asked in inches, as the reading
// rules give it: false when there is no number, and when the number is in
// another unit and the reference cannot be sure of its last bit (sure is
// then false).
inline bool reference_in_inches(const std::string& answer, bool single, double& value, bool& sure) {
  sure = true;
  ReferenceNumber number;
  if (!reference_decimal(answer, value, &number)) {
    return false;
  }
  sure = !number.fraction_beyond_doubles;
  std::size_t after = number.end;
  const int unit = reference_unit(answer, after);
  constexpr int inch = 254;
  if (unit != 0 && unit != inch) {
    double converted = 0;
    // A fraction of longer runs is converted from its double value, which
    // is rounded more than once.
    constexpr std::size_t longest_exact_fraction_run = 600;
    sure = sure && number.longest_fraction_run <= longest_exact_fraction_run &&
           reference_converted(number.exact, unit, inch, single, converted);
    value = answer[number.begin] == '-' ? -converted : converted;
  } else if (single) {
    // Rounded once, from the decimal itself.
    double rounded = 0;
    sure = sure && reference_converted(number.exact, inch, inch, true, rounded);
    value = answer[number.begin] == '-' ? -rounded : rounded;
  }
  return true;
}

// An integer answer in another unit than the question's inches, as the
// reading rules give it: the number read as a decimal, converted exactly,
// then cut toward zero to its low bits; false when no other unit follows
// the decimal (the integer's own reading stands), or the integer is
// followed by the question's own unit. The reference holds the number in
// a long double: it is sure of the whole part below 2^62 and away from a
// whole number by more than its rounding.
inline bool reference_integer_in_other_unit(const std::string& answer, std::uint64_t& low_bits, bool& sure) {
  sure = true;
  std::size_t i = reference_skip_space(answer);
  if (i < answer.size() && (answer[i] == '-' || answer[i] == '+')) {
    ++i;
  }
  reference_integral_digits(answer, i);
  std::size_t after_integer = i;
  constexpr int inch = 254;
  if (reference_unit(answer, after_integer) == inch) {
    return false;
  }
  ReferenceNumber number;
  double value = 0;
  if (!reference_decimal(answer, value, &number)) {
    return false;
  }
  std::size_t after = number.end;
  const int unit = reference_unit(answer, after);
  if (unit == 0 || unit == inch) {
    return false;
  }
  const long double converted = number.exact * unit / inch;
  const long double whole = std::trunc(converted);
  const long double rounding = converted * std::ldexp(1.0L, -58);
  constexpr std::size_t longest_exact_fraction_run = 600;
  sure = !number.fraction_beyond_doubles && number.longest_fraction_run <= longest_exact_fraction_run &&
         converted < std::ldexp(1.0L, 62) && converted - whole > rounding && whole + 1 - converted > rounding;
  const auto bits = sure ? static_cast<std::uint64_t>(whole) : 0;
  low_bits = answer[number.begin] == '-' ? 0 - bits : bits;
  return true;
}

}  // namespace fuzzing
