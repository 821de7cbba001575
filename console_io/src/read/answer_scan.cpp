#include "read/answer_scan.hpp"

#include "numbers/characters.hpp"
#include "numbers/decimal_digits.hpp"
#include "numbers/powers_of_ten.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numbers/exact_ratio.hpp"
#include "numbers/nearest_double.hpp"
#include "numbers/shortest_decimal.hpp"
#include "numbers/value_conversion.hpp"
#include "numbers/wide_integer.hpp"

namespace console_io::detail {

namespace {

// The end of a run of digits. The first few are looked at one by one, so
// that an ordinary number calls nothing; a longer run is passed over by
// the C library's strspn, many bytes at a time.
const char* skip_digits(const char* text) {
  constexpr int one_by_one = 32;
  for (int i = 0; i < one_by_one; ++i, ++text) {
    if (!is_digit(*text)) {
      return text;
    }
  }
  return text + std::strspn(text, "0123456789");
}

// Takes an optional sign; true when it is a minus.
bool take_sign(const char*& text) {
  if (*text == '+' || *text == '-') {
    return *text++ == '-';
  }
  return false;
}

// How a comma between digits is read. Both read digit groups: a first
// group of one to three digits followed by groups of a comma and exactly
// three digits reads as the number without its commas ("150,000"); a comma
// that begins no such group ends the number's whole part ("1234,567").
// Decimals do not take a first group that begins with 0: "0,035" has a
// decimal comma, not thirty-five thousandths grouped.
enum class Grouping { integer, decimal };

struct IntegralPart {
  const char* end;
  int groups;  // the commas read as digit groups'
};

// The integral digits at text; calls run for each run of them, [begin,
// end): the first, then each group's three.
template <typename Run>
IntegralPart for_each_integral_run(const char* text, Grouping grouping, Run&& run) {
  const char* end = skip_digits(text);
  if (end != text) {
    run(text, end);
  }
  const auto first_group = end - text;
  // A decimal's first group of zeros groups only where the comma after it
  // is plainly a group's: three digits, then a point or another group
  // ("000,620.843", as zero-padded printing writes it).
  const auto plainly_a_group = [](const char* comma) {
    const auto three_digits = [](const char* at) {
      return at[0] == ',' && is_digit(at[1]) && is_digit(at[2]) && is_digit(at[3]) && !is_digit(at[4]);
    };
    return three_digits(comma) && (comma[4] == '.' || three_digits(comma + 4));
  };
  if (first_group < 1 || first_group > 3 || (grouping == Grouping::decimal && *text == '0' && !plainly_a_group(end))) {
    return {end, 0};
  }
  int groups = 0;
  while (end[0] == ',' && is_digit(end[1]) && is_digit(end[2]) && is_digit(end[3]) && !is_digit(end[4])) {
    run(end + 1, end + 4);
    end += 4;
    ++groups;
  }
  return {end, groups};
}

// The value of a run of decimal digits; beyond the double range, infinity.
// Up to 19 significant digits make a 64-bit integer, whose conversion to
// double is correctly rounded.
double digits_value(const char* begin, const char* end) {
  while (begin != end && *begin == '0') {
    ++begin;
  }
  constexpr std::ptrdiff_t word_digits = 19;
  if (end - begin <= word_digits) {
    std::uint64_t n = 0;
    for (const char* digit = begin; digit != end; ++digit) {
      n = 10 * n + static_cast<std::uint64_t>(*digit - '0');
    }
    return static_cast<double>(n);
  }
  SignificantDigits decimal;
  decimal.add_run(begin, end, false);
  return nearest_double_of(decimal);
}

// Where the runs of digits of an inch fraction stand: W N/D, or N/D with
// an empty whole part.
struct FractionText {
  const char* whole;
  const char* whole_end;
  const char* numerator;
  const char* denominator;  // just past the "/"
  const char* end;          // just past the denominator
};

bool all_zeros(const char* begin, const char* end) {
  for (; begin != end; ++begin) {
    if (*begin != '0') {
      return false;
    }
  }
  return true;
}

// A run of digits, from text to numerator_end, that ends at a "/" followed
// by a denominator that is not zero: N/D.
bool find_numerator_and_denominator(const char* text, const char* numerator_end, FractionText& fraction) {
  if (numerator_end == text || *numerator_end != '/' || !is_digit(numerator_end[1])) {
    return false;
  }
  const char* denominator_end = skip_digits(numerator_end + 1);
  if (all_zeros(numerator_end + 1, denominator_end)) {
    return false;
  }
  fraction.numerator = text;
  fraction.denominator = numerator_end + 1;
  fraction.end = denominator_end;
  return true;
}

// Inch fractions, as the trade writes sizes: N/D, W N/D (blanks or tabs
// between W and N) and W-N/D, with W, N and D runs of decimal digits, D not
// zero and nothing between the digits and the "/". Anything else is no
// fraction ("1.5/2", "1/0", "1 / 4"). The first run of digits, from text to
// first_end, is already found.
bool find_fraction_after(const char* text, const char* first_end, FractionText& fraction) {
  if (first_end == text) {
    return false;
  }
  fraction.whole = text;
  if (*first_end == '/') {
    fraction.whole_end = text;
    return find_numerator_and_denominator(text, first_end, fraction);
  }
  fraction.whole_end = first_end;
  const char* numerator = first_end;
  if (*numerator == '-') {
    ++numerator;
  } else {
    numerator = skip_blanks(numerator);
  }
  return numerator != first_end && find_numerator_and_denominator(numerator, skip_digits(numerator), fraction);
}

bool find_fraction(const char* text, FractionText& fraction) {
  return find_fraction_after(text, skip_digits(text), fraction);
}

// N/D for runs of digits so long that N or D is beyond the double range:
// from the leading digits of each and their lengths, N/D = (0.n / 0.d) *
// 10^(length of N - length of D), which is no infinity over infinity.
double quotient_of_long_runs(const char* numerator, const char* numerator_end, const char* denominator,
                             const char* denominator_end) {
  const auto leading = [](const char* begin, const char* end, std::int64_t& length) {
    SignificantDigits decimal;
    decimal.add_run(begin, end, false);
    length = decimal.count + decimal.exponent;  // digits after the leading zeros
    decimal.exponent = -decimal.count;          // 0.ddd...
    return nearest_double_of(decimal);
  };
  std::int64_t numerator_length = 0;
  std::int64_t denominator_length = 0;
  const double ratio =
      leading(numerator, numerator_end, numerator_length) / leading(denominator, denominator_end, denominator_length);
  // The ratio's shortest digits, moved by the lengths' difference.
  const ShortestDecimal shortest = shortest_decimal(ratio);
  char digits[24];
  char* const end = digits + sizeof digits;
  const char* first = write_digits_ending_at(shortest.digits, end);
  SignificantDigits scaled;
  scaled.add_run(first, end, false);
  scaled.exponent += shortest.exponent + numerator_length - denominator_length;
  return nearest_double_of(scaled);
}

// A fraction's value is W + N/D in double precision. (When N or D is
// beyond the double range, N/D comes from their leading digits.) Its first
// run of digits, from text to first_end, has been read as a decimal of its
// own, whose value is first_value: W's, when it is W.
bool read_fraction(const char* text, const char* first_end, double first_value, double& magnitude, const char*& end) {
  FractionText fraction{};
  if (!find_fraction_after(text, first_end, fraction)) {
    return false;
  }
  const double numerator = digits_value(fraction.numerator, fraction.denominator - 1);
  const double denominator = digits_value(fraction.denominator, fraction.end);
  magnitude =
      std::isinf(numerator) || std::isinf(denominator)
          ? quotient_of_long_runs(fraction.numerator, fraction.denominator - 1, fraction.denominator, fraction.end)
          : numerator / denominator;
  if (fraction.whole != fraction.whole_end) {
    magnitude += first_value;
  }
  end = fraction.end;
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

// Clinger's fast case: when the digits are below 2^53 and the power of ten
// is at most 10^22, both are exact doubles, and one multiplication or
// division, correctly rounded, is the correctly rounded value. False when
// the decimal needs the general conversion.
bool exact_short_value(const ShortDecimal& decimal, double& value) {
  constexpr std::uint64_t two_to_53 = std::uint64_t{1} << 53;
  constexpr std::int64_t largest_exact_power = largest_exact_double_power_of_ten;
  if (decimal.digit_count > 19 || decimal.digits > two_to_53 || decimal.exponent > largest_exact_power ||
      decimal.exponent < -largest_exact_power) {
    return false;
  }
  const auto digits = static_cast<double>(decimal.digits);
  value = decimal.exponent >= 0 ? digits * exact_double_powers_of_ten.of[decimal.exponent]
                                : digits / exact_double_powers_of_ten.of[-decimal.exponent];
  return true;
}

// An exponent's value, held at a ceiling once it is larger: far beyond any
// double's, and beyond the digits of any line that can be read, which
// move the power of ten as well.
std::int64_t exponent_value(const char* start, const char* end) {
  constexpr std::int64_t ceiling = 1000000000000000;
  const bool negative = *start == '-';
  std::int64_t value = 0;
  for (const char* c = (*start == '+' || *start == '-') ? start + 1 : start; c != end && value < ceiling; ++c) {
    value = value * 10 + (*c - '0');
  }
  return negative ? -value : value;
}

// What walk_decimal found: whether there is a number, where it ends, and
// whether its one digit group might have been meant as a decimal comma.
struct DecimalWalk {
  bool has_digit;
  const char* end;
  bool ambiguous_comma;
};

// Walks the decimal at text: digits with at most one decimal point (at
// least one digit in all), the integral ones perhaps in groups, then
// perhaps an exponent. Its runs of digits go to digits (with whether they
// stand after the point), the point to point, and an exponent's sign and
// digits, as strtod reads them, to exponent. Without a digit group, a
// comma followed by a digit is the point.
template <typename Digits, typename Point, typename Exponent>
DecimalWalk walk_decimal(const char* text, Digits&& digits, Point&& point, Exponent&& exponent) {
  const IntegralPart whole = for_each_integral_run(
      text, Grouping::decimal, [&](const char* begin, const char* end) { digits(begin, end, false); });
  const char* end = whole.end;
  bool has_digit = end != text;
  const bool decimal_comma = *end == ',' && has_digit && whole.groups == 0 && is_digit(end[1]);
  if (*end == '.' || decimal_comma) {
    point();
    const char* fraction_end = skip_digits(end + 1);
    if (fraction_end != end + 1) {
      digits(end + 1, fraction_end, true);
    }
    has_digit = has_digit || fraction_end != end + 1;
    end = fraction_end;
  }
  if (!has_digit) {
    return {false, text, false};
  }
  const bool ambiguous_comma = whole.groups == 1 && whole.end == end;
  if (const char* start = exponent_start(end)) {
    end = skip_digits(*start == '+' || *start == '-' ? start + 1 : start);
    exponent(start, end);
  }
  return {true, end, ambiguous_comma};
}

// The general conversion of a decimal that walk_decimal has found, from
// the number's plain text.
double general_value(const char* text) {
  SignificantDigits decimal;
  walk_decimal(
      text, [&](const char* begin, const char* end, bool after_point) { decimal.add_run(begin, end, after_point); },
      [] {}, [&](const char* start, const char* end) { decimal.exponent += exponent_value(start, end); });
  return nearest_double_of(decimal);
}

// The short decimal first, in one multiplication or division; the general
// conversion, which needs the number's plain text, only when that cannot be.
bool read_decimal(const char* text, double& magnitude, Scanned& scanned) {
  ShortDecimal& decimal = scanned.decimal;
  const DecimalWalk walk = walk_decimal(
      text, [&](const char* begin, const char* end, bool after_point) { decimal.add_run(begin, end, after_point); },
      [] {}, [&](const char* start, const char* end) { decimal.exponent += exponent_value(start, end); });
  if (!walk.has_digit) {
    return false;
  }
  if (!exact_short_value(decimal, magnitude)) {
    magnitude = general_value(text);
  }
  scanned.end = walk.end;
  scanned.ambiguous_comma = walk.ambiguous_comma;
  return true;
}

// A run of at most 19 digits as a word; false when it is longer.
bool word_of(const char* begin, const char* end, std::uint64_t& value) {
  constexpr std::ptrdiff_t longest = 19;
  if (end - begin > longest) {
    return false;
  }
  value = 0;
  for (; begin != end; ++begin) {
    value = value * 10 + static_cast<std::uint64_t>(*begin - '0');
  }
  return true;
}

// a * b in place; false, with a unchanged, when the product needs more than a word.
bool multiply_word(std::uint64_t& a, std::uint64_t b) {
  if (b != 0 && a > UINT64_MAX / b) {
    return false;
  }
  a *= b;
  return true;
}

bool add_word(std::uint64_t& a, std::uint64_t b) {
  if (a > UINT64_MAX - b) {
    return false;
  }
  a += b;
  return true;
}

// A fraction's runs of digits are exact whole numbers up to this many
// digits (after leading zeros) each; W * D + N then has at most twice as
// many, and with the factor and the quotient's shift that is what a
// BigInteger holds.
constexpr std::ptrdiff_t longest_exact_fraction_run = 600;

const char* past_zeros(const char* begin, const char* end) {
  while (begin != end && *begin == '0') {
    ++begin;
  }
  return begin;
}

// A run of decimal digits, of at most longest_exact_fraction_run after its
// leading zeros, as a whole number.
BigInteger big_of(const char* begin, const char* end) {
  BigInteger number;
  constexpr std::ptrdiff_t chunk = 9;
  for (const char* piece = past_zeros(begin, end); piece != end;) {
    const char* piece_end = end - piece > chunk ? piece + chunk : end;
    std::uint32_t value = 0;
    std::uint32_t scale = 1;
    for (; piece != piece_end; ++piece) {
      value = value * 10 + static_cast<std::uint32_t>(*piece - '0');
      scale *= 10;
    }
    number.multiply_add(scale, value);
  }
  return number;
}

// (W * D + N) * p / (D * q), rounded once: in words where they hold it,
// otherwise in whole numbers of any size. A fraction with a run longer
// than longest_exact_fraction_run, which no size is written with, is
// taken at its value in double precision and then scaled.
double scaled_fraction(const FractionText& fraction, std::uint32_t p, std::uint32_t q, bool single) {
  const char* numerator_end = fraction.denominator - 1;
  std::uint64_t whole = 0;
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 0;
  if (word_of(fraction.whole, fraction.whole_end, whole) && word_of(fraction.numerator, numerator_end, numerator) &&
      word_of(fraction.denominator, fraction.end, denominator)) {
    std::uint64_t top = whole;
    std::uint64_t bottom = denominator;
    if (multiply_word(top, denominator) && add_word(top, numerator) && multiply_word(top, p) &&
        multiply_word(bottom, q)) {
      return nearest_ratio(top, bottom, single);
    }
  }
  const auto longest = std::max({fraction.whole_end - past_zeros(fraction.whole, fraction.whole_end),
                                 numerator_end - past_zeros(fraction.numerator, numerator_end),
                                 fraction.end - past_zeros(fraction.denominator, fraction.end)});
  if (longest > longest_exact_fraction_run) {
    double magnitude = 0;
    const char* end = nullptr;
    const char* first_end = skip_digits(fraction.whole);
    read_fraction(fraction.whole, first_end, digits_value(fraction.whole, first_end), magnitude, end);
    magnitude = magnitude * p / q;
    return single ? static_cast<double>(nearest_float(magnitude)) : magnitude;
  }
  BigInteger top = big_of(fraction.whole, fraction.whole_end);
  const BigInteger bottom_digits = big_of(fraction.denominator, fraction.end);
  top.multiply(bottom_digits);
  top.add(big_of(fraction.numerator, numerator_end));
  top.multiply_add(p, 0);
  BigInteger bottom = bottom_digits;
  bottom.multiply_add(q, 0);
  return nearest_ratio(top, bottom, single);
}

// digits * p * 10^e / q, rounded once, in words, for the decimals most
// answers are: at most 2^32 digits' worth, p and q below 2^14, and a power
// of ten from 10^-9 to 10^4, so that neither side can leave its word.
// False for any other.
bool scaled_in_words(std::uint64_t digits, std::int64_t exponent, std::uint32_t p, std::uint32_t q, bool single,
                     double& value) {
  constexpr std::uint64_t powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  constexpr std::uint64_t most_digits = std::uint64_t{1} << 32;
  constexpr std::uint32_t most_factor = 1U << 14;
  if (digits > most_digits || p >= most_factor || q >= most_factor || exponent > 4 || exponent < -9) {
    return false;
  }
  const std::uint64_t top = digits * p * (exponent > 0 ? powers[exponent] : 1);
  const std::uint64_t bottom = q * (exponent < 0 ? powers[-exponent] : 1);
  value = top == 0 ? 0 : nearest_ratio(top, bottom, single);
  return true;
}

// digits * p * 10^e / q, rounded once, from the bounded significant digits
// in whole numbers of any size.
double scaled_plain_decimal(const char* text, std::uint32_t p, std::uint32_t q, bool single) {
  SignificantDigits decimal;
  walk_decimal(
      text, [&](const char* begin, const char* end, bool after_point) { decimal.add_run(begin, end, after_point); },
      [] {}, [&](const char* start, const char* end) { decimal.exponent += exponent_value(start, end); });
  return nearest_of_digits(decimal, p, q, single);
}

// The whole part of a length in another unit, modulo 2^32.
//
// With the decimal written as I + F (I its whole part, 0 <= F < 1) and the
// factor p / q, take M = q 2^32 and r = I p mod M. Then I p = k M + r for
// some whole k, and (I + F) p / q = k 2^32 + (r + F p) / q; as
// floor(x / q) = floor(floor(x) / q) for a whole q, the whole part modulo
// 2^32 is floor((r + floor(F p)) / q) modulo 2^32. I mod M comes a digit at
// a time, and the zeros an exponent adds as a power of ten by squaring;
// floor(F p) comes from F's digits, the last first, as a product's carry
// does. Below 2^64 M keeps every step within a word or two.
struct LowBits {
  std::uint64_t modulus;  // q 2^32
  std::uint64_t p;
  std::uint64_t q;
};

std::uint64_t product_modulo(std::uint64_t a, std::uint64_t b, std::uint64_t modulus) {
  const FastWide product = wide_product(a, b, FastWide{});
  std::uint64_t remainder = 0;
  divide_two_words(high_word(product), low_word(product), modulus, remainder);
  return remainder;
}

std::uint64_t power_of_ten_modulo(std::int64_t exponent, std::uint64_t modulus) {
  std::uint64_t result = 1 % modulus;
  std::uint64_t square = 10 % modulus;
  for (; exponent > 0; exponent >>= 1) {
    if ((exponent & 1) != 0) {
      result = product_modulo(result, square, modulus);
    }
    square = product_modulo(square, square, modulus);
  }
  return result;
}

// floor((r + carry) / q) mod 2^32, for r = I p mod M and carry = floor(F p).
std::uint64_t whole_part_bits(const LowBits& factor, std::uint64_t whole_modulo, std::uint64_t carry) {
  const std::uint64_t r = product_modulo(whole_modulo, factor.p, factor.modulus);
  return ((r + carry) / factor.q) & 0xFFFFFFFFU;
}

// A decimal's runs of digits, in order, as walk_decimal finds them.
struct DigitRuns {
  static constexpr int most = 64;
  const char* begin[most];
  const char* end[most];
  int count = 0;
  std::int64_t integral = 0;  // the digits before the point
  std::int64_t exponent = 0;
  bool all_kept = true;
};

std::uint64_t decimal_low_bits(const char* text, const LowBits& factor, bool& exact) {
  DigitRuns runs;
  walk_decimal(
      text,
      [&](const char* begin, const char* end, bool after_point) {
        if (runs.count == DigitRuns::most) {
          runs.all_kept = false;
          return;
        }
        runs.begin[runs.count] = begin;
        runs.end[runs.count++] = end;
        runs.integral += after_point ? 0 : end - begin;
      },
      [] {}, [&](const char* start, const char* end) { runs.exponent += exponent_value(start, end); });
  exact = runs.all_kept;
  // The whole part's digits are the first `whole` of the decimal's.
  const std::int64_t whole = runs.integral + runs.exponent;
  std::int64_t index = 0;
  std::uint64_t whole_modulo = 0;
  for (int i = 0; i < runs.count; ++i) {
    for (const char* digit = runs.begin[i]; digit != runs.end[i] && index < whole; ++digit, ++index) {
      whole_modulo = (whole_modulo * 10 + static_cast<std::uint64_t>(*digit - '0')) % factor.modulus;
    }
  }
  if (whole > index) {
    whole_modulo = product_modulo(whole_modulo, power_of_ten_modulo(whole - index, factor.modulus), factor.modulus);
  }
  // The fraction's digits, the last first, each adding its product's carry.
  const std::int64_t fraction_start = whole > 0 ? whole : 0;
  std::int64_t at = 0;
  for (int i = 0; i < runs.count; ++i) {
    at += runs.end[i] - runs.begin[i];
  }
  std::uint64_t carry = 0;
  for (int i = runs.count - 1; i >= 0 && at > fraction_start; --i) {
    for (const char* digit = runs.end[i]; digit != runs.begin[i] && at > fraction_start; --at) {
      --digit;
      carry = (factor.p * static_cast<std::uint64_t>(*digit - '0') + carry) / 10;
    }
  }
  // Zeros between the point and the first digit divide the carry.
  for (std::int64_t zero = whole; zero < 0 && carry != 0; ++zero) {
    carry /= 10;
  }
  return whole_part_bits(factor, whole_modulo, carry);
}

// W N/D with runs of at most longest_exact_fraction_run digits each:
// floor((W D + N) p / (D q)) modulo 2^32, by long division a bit at a time
// from the top, of which only the quotient's low 32 bits are kept. False
// for longer runs, which no size is written with.
bool fraction_low_bits(const FractionText& fraction, const LowBits& factor, std::uint64_t& bits) {
  const char* numerator_end = fraction.denominator - 1;
  const auto longest = std::max({fraction.whole_end - past_zeros(fraction.whole, fraction.whole_end),
                                 numerator_end - past_zeros(fraction.numerator, numerator_end),
                                 fraction.end - past_zeros(fraction.denominator, fraction.end)});
  if (longest > longest_exact_fraction_run) {
    return false;
  }
  BigInteger top = big_of(fraction.whole, fraction.whole_end);
  const BigInteger denominator = big_of(fraction.denominator, fraction.end);
  top.multiply(denominator);
  top.add(big_of(fraction.numerator, numerator_end));
  top.multiply_add(static_cast<std::uint32_t>(factor.p), 0);
  BigInteger bottom = denominator;
  bottom.multiply_add(static_cast<std::uint32_t>(factor.q), 0);
  bits = 0;
  const int shift = top.bit_length() - bottom.bit_length();
  if (shift < 0) {
    return true;
  }
  constexpr int kept_bits = 32;
  BigInteger divisor = bottom;
  divisor.shift_left(shift);
  for (int i = shift; i >= 0; --i) {
    if (compare(top, divisor) >= 0) {
      top.subtract(divisor);
      bits |= i < kept_bits ? std::uint64_t{1} << i : 0;
    }
    if (i > 0) {
      divisor.shift_right_one();
    }
  }
  return true;
}

}  // namespace

// Most answers have no white space where it may stand, and a line may end
// in a megabyte of it: the first character is looked at here, and a run is
// left to strspn, which the C library runs over many bytes a step.
const char* skip_white_space(const char* text) {
  const char c = *text;
  const bool white = c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  return white ? text + std::strspn(text, " \t\n\v\f\r") : text;
}

const char* skip_blanks(const char* text) {
  return *text == ' ' || *text == '\t' ? text + std::strspn(text, " \t") : text;
}

bool scan_character(const char* line, char& character, Scanned& scanned) {
  if (*line == '\0') {
    return false;
  }
  character = *line;
  scanned.end = line + 1;
  return true;
}

bool scan_integer(const char* line, std::uint64_t& bits, Scanned& scanned) {
  const char* text = skip_white_space(line);
  const bool negative = take_sign(text);
  if (!is_digit(*text)) {
    return false;
  }
  std::uint64_t magnitude = 0;
  constexpr std::uint64_t most_before_a_digit = UINT64_MAX / 10;
  scanned.negative = negative;
  scanned.number = text;
  const auto add_run = [&](const char* digit, const char* end) {
    // Only a run's last 64 digits reach the low 64 bits, for 10^64 is a
    // multiple of 2^64; more than 20 after its leading zeros make a number
    // of 2^64 or more.
    constexpr std::ptrdiff_t low_bits_digits = 64;
    constexpr std::ptrdiff_t most_below_2_to_64 = 20;
    if (end - digit > low_bits_digits) {
      const char* significant = digit + SignificantDigits::zeros_at(digit, end);
      scanned.beyond_64_bits = scanned.beyond_64_bits || magnitude != 0 || end - significant > most_below_2_to_64;
      magnitude = 0;
      digit = end - low_bits_digits;
    }
    for (; digit != end; ++digit) {
      const auto value = static_cast<std::uint64_t>(*digit - '0');
      scanned.beyond_64_bits =
          scanned.beyond_64_bits || magnitude > most_before_a_digit || magnitude * 10 > UINT64_MAX - value;
      magnitude = magnitude * 10 + value;
    }
  };
  scanned.end = for_each_integral_run(text, Grouping::integer, add_run).end;
  bits = negative ? 0 - magnitude : magnitude;
  return true;
}

bool scan_decimal(const char* line, double& value, Scanned& scanned) {
  const char* text = skip_white_space(line);
  const bool negative = take_sign(text);
  scanned.negative = negative;
  scanned.number = text;
  double magnitude = 0;
  if (!read_decimal(text, magnitude, scanned)) {
    return false;
  }
  // A fraction begins as a decimal of its first digits alone (no point, no
  // group's comma, no exponent: as many characters as digits), which end
  // where the "/" or the blank or hyphen after W stands; it is the reading
  // then, and the decimal's value is W's.
  const char after = *scanned.end;
  if ((after == '/' || after == '-' || after == ' ' || after == '\t') && scanned.decimal.exponent == 0 &&
      scanned.decimal.digit_count == scanned.end - text &&
      read_fraction(text, scanned.end, magnitude, magnitude, scanned.end)) {
    scanned.ambiguous_comma = false;
    scanned.fraction = true;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

bool scan_decimal(const char* line, double& value) {
  Scanned scanned;
  return scan_decimal(line, value, scanned);
}

double scaled_decimal(const Scanned& scanned, std::uint32_t numerator, std::uint32_t denominator, bool single) {
  const char* text = scanned.number;
  double magnitude = 0;
  const ShortDecimal& decimal = scanned.decimal;
  if (scanned.fraction || decimal.digit_count > 19 ||
      !scaled_in_words(decimal.digits, decimal.exponent, numerator, denominator, single, magnitude)) {
    FractionText fraction{};
    magnitude = scanned.fraction && find_fraction(text, fraction)
                    ? scaled_fraction(fraction, numerator, denominator, single)
                    : scaled_plain_decimal(text, numerator, denominator, single);
  }
  return scanned.negative ? -magnitude : magnitude;
}

std::uint64_t scaled_low_bits(const Scanned& scanned, std::uint32_t numerator, std::uint32_t denominator) {
  const LowBits factor{std::uint64_t{denominator} << 32, numerator, denominator};
  std::uint64_t bits = 0;
  bool exact = false;
  FractionText fraction{};
  if (scanned.fraction) {
    exact = find_fraction(scanned.number, fraction) && fraction_low_bits(fraction, factor, bits);
  } else {
    bits = decimal_low_bits(scanned.number, factor, exact);
  }
  if (!exact) {
    bits = low_bits(scaled_decimal(scanned, numerator, denominator, false));
    return bits;
  }
  return scanned.negative ? 0 - bits : bits;
}

}  // namespace console_io::detail
