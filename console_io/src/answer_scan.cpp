#include "answer_scan.hpp"

#include "characters.hpp"

#include <cassert>
#include <cstdint>
#include <cstdlib>

#include "classic_numbers.hpp"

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

// The integral digits of a number, with its digit groups: a first group of
// one to three digits followed by groups of a comma and exactly three
// digits reads as the number without its commas ("150,000"). A comma that
// begins no such group ends the number ("1,5" is 1, "1234,567" is 1234).
// Calls digit for each digit; returns where the digits end.
template <typename Digit>
const char* for_each_integral_digit(const char* text, Digit&& digit) {
  const char* end = text;
  for (; is_digit(*end); ++end) {
    digit(*end);
  }
  const auto first_group = end - text;
  if (first_group < 1 || first_group > 3) {
    return end;
  }
  while (end[0] == ',' && is_digit(end[1]) && is_digit(end[2]) && is_digit(end[3]) && !is_digit(end[4])) {
    digit(end[1]);
    digit(end[2]);
    digit(end[3]);
    end += 4;
  }
  return end;
}

// A number's characters without its digit groups, for strtod. Answers
// have at most 39 characters, and the read-back texts of the library's own
// formatting at most 400, so this always has room.
struct PlainNumber {
  char text[512];
  std::size_t length = 0;

  // Only the terminator is set: the text is written as it grows.
  PlainNumber() noexcept { text[0] = '\0'; }  // NOLINT(cppcoreguidelines-pro-type-member-init)

  void append(char c) {
    assert(length + 1 < sizeof text);
    if (length + 1 < sizeof text) {
      text[length++] = c;
      text[length] = '\0';
    }
  }
};

// The correctly rounded double of a plain number (digits, an optional point
// and fraction, an optional exponent), which the scanner has already taken
// apart: strtod sees nothing else, in the classic numeric conventions.
// Beyond the double range it gives infinity, below it zero or the
// subnormal nearest, as rounding to nearest does.
double plain_value(const PlainNumber& plain) {
  const ClassicNumbers classic_numbers;
  return std::strtod(plain.text, nullptr);
}

// The value of a run of decimal digits; beyond the double range, infinity.
double digits_value(const char* begin, const char* end) {
  PlainNumber plain;
  for (const char* digit = begin; digit != end; ++digit) {
    plain.append(*digit);
  }
  return plain_value(plain);
}

// A run of digits that ends at a "/" followed by a denominator that is not
// zero: N/D. Sets numerator and denominator and moves text past the
// fraction.
bool take_fraction(const char*& text, double& numerator, double& denominator) {
  const char* numerator_end = skip_digits(text);
  if (numerator_end == text || *numerator_end != '/' || !is_digit(numerator_end[1])) {
    return false;
  }
  const char* denominator_end = skip_digits(numerator_end + 1);
  denominator = digits_value(numerator_end + 1, denominator_end);
  if (denominator == 0) {
    return false;
  }
  numerator = digits_value(text, numerator_end);
  text = denominator_end;
  return true;
}

// Inch fractions, as the trade writes sizes: N/D, W N/D (blanks or tabs
// between W and N) and W-N/D, with W, N and D runs of decimal digits, D not
// zero and nothing between the digits and the "/". The value is W + N/D in
// double precision. Anything else is no fraction ("1.5/2", "1/0", "1 / 4").
bool read_fraction(const char* text, double& magnitude) {
  double numerator = 0;
  double denominator = 1;
  const char* whole_end = skip_digits(text);
  if (whole_end == text) {
    return false;
  }
  if (*whole_end == '/') {
    const char* fraction = text;
    if (!take_fraction(fraction, numerator, denominator)) {
      return false;
    }
    magnitude = numerator / denominator;
    return true;
  }
  const char* fraction = whole_end;
  if (*fraction == '-') {
    ++fraction;
  } else {
    while (*fraction == ' ' || *fraction == '\t') {
      ++fraction;
    }
  }
  if (fraction == whole_end || !take_fraction(fraction, numerator, denominator)) {
    return false;
  }
  magnitude = digits_value(text, whole_end) + numerator / denominator;
  return true;
}

// Where an exponent's sign and digits begin: after an "e" or "E" that ends
// the mantissa, or after the engineering form's blank and capital "E"
// ("12.5 E-3", as vpr writes it; no "+" there). Null when there is none.
const char* exponent_start(const char* mantissa_end) {
  const char* start = nullptr;
  if (*mantissa_end == 'e' || *mantissa_end == 'E') {
    start = mantissa_end + 1;
    const char* digits = (*start == '+' || *start == '-') ? start + 1 : start;
    return is_digit(*digits) ? start : nullptr;
  }
  if (mantissa_end[0] == ' ' && mantissa_end[1] == 'E') {
    start = mantissa_end + 2;
    const char* digits = *start == '-' ? start + 1 : start;
    return is_digit(*digits) ? start : nullptr;
  }
  return nullptr;
}

// A decimal as an integer and a power of ten, while it is small enough for
// the exact case: up to 19 digits, and an exponent the table below holds.
struct ShortDecimal {
  std::uint64_t digits = 0;
  int digit_count = 0;
  long exponent = 0;

  void add_digit(char digit, bool after_point) {
    if (digit_count < 19) {
      digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    ++digit_count;
    if (after_point) {
      --exponent;
    }
  }
};

// The exact powers of ten of a double: 10^22 is the last below 2^53 * 2^22.
constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Clinger's fast case: when the digits are below 2^53 and the power of ten
// is at most 10^22, both are exact doubles, and one multiplication or
// division, correctly rounded, is the correctly rounded value. False when
// the decimal needs the general conversion.
bool exact_short_value(const ShortDecimal& decimal, double& value) {
  constexpr std::uint64_t two_to_53 = std::uint64_t{1} << 53;
  constexpr long largest_exact_power = 22;
  if (decimal.digit_count > 19 || decimal.digits > two_to_53 || decimal.exponent > largest_exact_power ||
      decimal.exponent < -largest_exact_power) {
    return false;
  }
  const auto digits = static_cast<double>(decimal.digits);
  value = decimal.exponent >= 0 ? digits * exact_powers_of_ten[decimal.exponent]
                                : digits / exact_powers_of_ten[-decimal.exponent];
  return true;
}

// An exponent's value, held at a ceiling far beyond any double's once it
// is larger.
long exponent_value(const char* start, const char* end) {
  constexpr long ceiling = 100000;
  const bool negative = *start == '-';
  long value = 0;
  for (const char* c = (*start == '+' || *start == '-') ? start + 1 : start; c != end && value < ceiling; ++c) {
    value = value * 10 + (*c - '0');
  }
  return negative ? -value : value;
}

// Digits with at most one decimal point (at least one digit in all), the
// integral ones perhaps in groups, then perhaps an exponent.
// Walks the decimal at text: its digits to digit (with whether they stand
// after the point), the point to point, and an exponent's sign and digits,
// as strtod reads them, to exponent. False when there is no digit.
template <typename Digit, typename Point, typename Exponent>
bool walk_decimal(const char* text, Digit&& digit, Point&& point, Exponent&& exponent) {
  const char* end = for_each_integral_digit(text, [&](char c) { digit(c, false); });
  bool has_digit = end != text;
  if (*end == '.') {
    point();
    const char* fraction_end = end + 1;
    for (; is_digit(*fraction_end); ++fraction_end) {
      digit(*fraction_end, true);
    }
    has_digit = has_digit || fraction_end != end + 1;
    end = fraction_end;
  }
  if (!has_digit) {
    return false;
  }
  if (const char* start = exponent_start(end)) {
    exponent(start, skip_digits(*start == '+' || *start == '-' ? start + 1 : start));
  }
  return true;
}

// The general conversion of a decimal that walk_decimal has found, from
// the number's plain text.
double general_value(const char* text) {
  PlainNumber plain;
  walk_decimal(
      text, [&](char c, bool /*after_point*/) { plain.append(c); }, [&] { plain.append('.'); },
      [&](const char* start, const char* end) {
        plain.append('e');
        for (const char* c = start; c != end; ++c) {
          plain.append(*c);
        }
      });
  return plain_value(plain);
}

// The short decimal first, in one multiplication or division; the general
// conversion, which needs the number's plain text, only when that cannot be.
bool read_decimal(const char* text, double& magnitude) {
  ShortDecimal decimal;
  const bool has_digit = walk_decimal(
      text, [&](char c, bool after_point) { decimal.add_digit(c, after_point); }, [] {},
      [&](const char* start, const char* end) { decimal.exponent += exponent_value(start, end); });
  if (!has_digit) {
    return false;
  }
  if (!exact_short_value(decimal, magnitude)) {
    magnitude = general_value(text);
  }
  return true;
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
  for_each_integral_digit(text,
                          [&](char digit) { magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit - '0'); });
  bits = negative ? 0 - magnitude : magnitude;
  return true;
}

bool scan_decimal(const char* line, double& value) {
  const char* text = skip_white_space(line);
  const bool negative = take_sign(text);
  double magnitude = 0;
  if (!read_fraction(text, magnitude) && !read_decimal(text, magnitude)) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace console_io::detail
