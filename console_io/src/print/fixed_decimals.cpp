// Fixed-point decimals of a double in integer arithmetic.
//
// A finite double is |v| = m * 2^e with m an integer below 2^53. Printed
// with d decimals, "%.*f" writes the integer
//
//   N = m * 10^d * 2^e, rounded to the nearest integer, ties to even,
//
// with a point before its last d digits (the C library rounds the exact
// binary value, in the default rounding mode). With e >= 0 the product is a
// whole number and N is exact; with e < 0 and s = -e, N is P = m * 10^d
// shifted right by s with the dropped bits rounded. Below 2^63 and with at
// most 18 decimals, P < 2^53 * 10^18 < 2^113 and N fit 128 bits.
//
// Reading that text back gives the double nearest to N / 10^d. When
// N < 2^53 both N and 10^d (d <= 9) are exact doubles, and one division,
// correctly rounded, is that double. Otherwise |v| >= 2^53 / 10^9 > 2^23,
// where neighbouring doubles lie at least 2^-29 > 1e-9 apart, so the read
// back comes within 1e-9 of v only by being v itself: N / 10^d must lie
// within half a unit in the last place of v, 2^(e-1):
//
//   2 * |N * 2^s - P| < 10^d,
//
// a tie going to the even m, and the gap below a power of two (m = 2^52)
// being half as wide. |N * 2^s - P| is the dropped remainder when N was
// rounded down and 2^s minus it when rounded up.
//
// Floats read back as doubles and are then rounded to float: a float below
// 2^23 with 9 decimals has N < 2^53, so the division always applies.
//
// The fewest decimals are searched in three ways, by magnitude: from 2^-11
// to 2^22 the counts 0 to 3 first, in one word; below 2^22 the nine
// decimals, which leave few counts to try (fewest_from_nine_decimals); from
// 2^22 on each count in turn. Each count tried is decided as above, so all
// three give the count that printing and reading back would give.
#include "print/fixed_decimals.hpp"

#include <cassert>
#include <cmath>
#include <cstring>

#include "numbers/decimal_digits.hpp"
#include "numbers/double_fields.hpp"
#include "numbers/powers_of_ten.hpp"
#include "numbers/rounding.hpp"
#include "numbers/value_conversion.hpp"
#include "numbers/wide_integer.hpp"
#include "print/digit_grouping.hpp"

namespace console_io::detail {

namespace {

constexpr double tolerance = decimal_count_tolerance;

constexpr const std::uint64_t (&powers_of_ten)[largest_integer_power_of_ten + 1] = integer_powers_of_ten.of;
static_assert(most_fixed_decimals <= largest_integer_power_of_ten);

constexpr double two_to_22 = 4194304.0;
constexpr double two_to_52 = 4503599627370496.0;
constexpr double two_to_63 = 9223372036854775808.0;
constexpr std::uint64_t two_to_53 = std::uint64_t{1} << 53;

using Binary = BinaryValue;

// N, and for e < 0 how it was rounded: |N * 2^s - P| and whether upward.
template <typename Wide>
struct Digits {
  Wide n;
  Wide dropped;
  bool rounded_up = false;
};

// For |v| below 2^63 and d <= 18.
template <typename Wide>
Digits<Wide> rounded_digits(Binary v, int d) {
  assert(d >= 0 && d <= most_fixed_decimals);
  const Wide type{};
  if (v.exponent >= 0) {
    assert(v.exponent < 11);
    return Digits<Wide>{wide_product(v.significand << v.exponent, powers_of_ten[d], type), Wide{}, false};
  }
  const int s = -v.exponent;
  if (d <= 3 && s < 64) {
    // m * 10^d < 2^53 * 2^10: the usual short decimals, in one word.
    const std::uint64_t p = v.significand * powers_of_ten[d];
    const std::uint64_t whole = p >> s;
    const std::uint64_t rest = p & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    if (rounds_up(rest > half, rest == half, (whole & 1U) != 0)) {
      return Digits<Wide>{from_word(whole + 1, type), from_word((std::uint64_t{1} << s) - rest, type), true};
    }
    return Digits<Wide>{from_word(whole, type), from_word(rest, type), false};
  }
  const Wide p = wide_product(v.significand, powers_of_ten[d], type);
  if (s < 64) {
    // The dropped bits lie in the low word.
    const std::uint64_t rest = low_word(p) & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    const Wide whole = shifted_right(p, s);
    if (rounds_up(rest > half, rest == half, (low_word(whole) & 1U) != 0)) {
      return Digits<Wide>{plus_one(whole), from_word((std::uint64_t{1} << s) - rest, type), true};
    }
    return Digits<Wide>{whole, from_word(rest, type), false};
  }
  if (s >= 128) {
    // P < 2^113 is below half of 2^s: N is 0, and the whole of P dropped.
    return Digits<Wide>{Wide{}, p, false};
  }
  const Wide whole = shifted_right(p, s);
  const Wide rest = low_part(p, s);
  const bool at_least_half = bit(rest, s - 1);
  const bool beyond_half = at_least_half && !is_zero(low_part(rest, s - 1));
  if (rounds_up(beyond_half, at_least_half && !beyond_half, (low_word(whole) & 1U) != 0)) {
    return Digits<Wide>{plus_one(whole), power_of_two_minus(s, rest), true};
  }
  return Digits<Wide>{whole, rest, false};
}

// Whether N / 10^d, with N >= 2^53, reads back as v itself.
template <typename Wide>
bool reads_back_exactly(Binary v, int d, const Digits<Wide>& digits) {
  const std::uint64_t dropped = low_word(digits.dropped);
  if (high_word(digits.dropped) != 0 || dropped >= (std::uint64_t{1} << 62)) {
    return false;
  }
  const std::uint64_t twice = 2 * dropped;
  const std::uint64_t ten_to_d = powers_of_ten[d];
  const bool power_of_two = v.significand == (std::uint64_t{1} << 52);
  if (!digits.rounded_up && power_of_two && dropped != 0) {
    return 2 * twice < ten_to_d;  // the gap below is half as wide
  }
  return twice < ten_to_d || (twice == ten_to_d && (v.significand & 1U) == 0);
}

double read_back(std::uint64_t n, int d) { return static_cast<double>(n) / static_cast<double>(powers_of_ten[d]); }

// The decimal digits of n, right-aligned so that they end at end; returns
// where they begin. A number wider than a word nine digits at a time from
// its end, until what is left fits one.
template <typename Wide>
char* decimal_digits(Wide n, char* end) {
  constexpr std::size_t billion_digits = 9;
  constexpr std::uint64_t billion = 1000000000U;
  char* digit = end;
  while (high_word(n) != 0) {
    write_last_digits(divide_by_word(n, billion), billion_digits, digit);
    digit -= billion_digits;
  }
  const std::size_t count = digit_count(low_word(n));
  write_last_digits(low_word(n), count, digit);
  return digit - count;
}

// N of one word, the usual case, written in place: the whole part, grouped
// when asked, and the decimals are each written to where they belong.
[[gnu::always_inline]] inline std::size_t write_word_digits(bool negative, std::uint64_t n, std::size_t point,
                                                            bool grouped, char* text, std::size_t capacity) {
  const std::uint64_t whole = n / powers_of_ten[point];
  const std::size_t whole_count = digit_count(whole);
  const std::size_t commas = grouped ? commas_among(whole_count) : 0;
  const std::size_t length = (negative ? 1 : 0) + whole_count + commas + (point > 0 ? point + 1 : 0);
  if (length >= capacity) {
    return 0;
  }
  if (negative) {
    text[0] = '-';
  }
  char* const whole_end = text + (negative ? 1 : 0) + whole_count + commas;
  if (commas == 0) {
    write_last_digits(whole, whole_count, whole_end);
  } else {
    write_grouped_digits(whole, whole_count, whole_end);
  }
  if (point > 0) {
    *whole_end = '.';
    write_last_digits(n % powers_of_ten[point], point, text + length);
  }
  text[length] = '\0';
  return length;
}

// N wider than a word: its digits first, then the point put in. N < 2^63 *
// 10^18 has at most 38 digits; wider than a word, it has at least 20, more
// than the most decimals, so it has whole digits. Kept out of line, so that
// the usual one-word N does not pay for its frame.
template <typename Wide>
[[gnu::noinline]] std::size_t write_wide_digits(bool negative, Wide n, std::size_t point, char* text,
                                                std::size_t capacity) {
  char buffer[40];
  char* const end = buffer + sizeof buffer;
  const char* first = decimal_digits(n, end);
  const auto count = static_cast<std::size_t>(end - first);
  assert(count > point);
  const std::size_t whole_count = count - point;
  const std::size_t length = (negative ? 1 : 0) + count + (point > 0 ? 1 : 0);
  if (length >= capacity) {
    return 0;
  }
  char* out = text;
  if (negative) {
    *out++ = '-';
  }
  std::memcpy(out, first, whole_count);
  out += whole_count;
  if (point > 0) {
    *out++ = '.';
    std::memcpy(out, first + whole_count, point);
    out += point;
  }
  *out = '\0';
  assert(static_cast<std::size_t>(out - text) == length);
  return length;
}

// N written with d decimals and the sign, as "%.*f" writes it, its whole
// digits grouped when asked; the length, 0 when it does not fit. Only the
// fewest decimals' N is grouped, and it always fits a word: the first count
// d that reads back exactly has 10^(d-1) below 10 / ulp(v), so N < 10 v /
// ulp(v) < 10 * 2^53 (and below 2^22 the most decimals, 10, keep N under
// 2^22 * 10^10; from 2^52 on N is v itself).
template <typename Wide>
[[gnu::always_inline]] inline std::size_t write_digits(bool negative, Wide n, int decimals, bool grouped, char* text,
                                                       std::size_t capacity) {
  const auto point = static_cast<std::size_t>(decimals);
  assert(high_word(n) == 0 || !grouped);
  return high_word(n) == 0 ? write_word_digits(negative, low_word(n), point, grouped, text, capacity)
                           : write_wide_digits(negative, n, point, text, capacity);
}

// Whether N / 10^d reads back within 1e-9 of v, for |v| below 2^52: one
// division when N < 2^53, the exact comparison otherwise.
template <typename Wide>
bool reads_back_near(Binary v, double magnitude, int d, const Digits<Wide>& digits) {
  const std::uint64_t n = low_word(digits.n);
  if (high_word(digits.n) == 0 && n < two_to_53) {
    return std::fabs(magnitude - read_back(n, d)) < tolerance;
  }
  return reads_back_exactly(v, d, digits);
}

// The fewest decimals and N for them; without N when it would not fit 128
// bits (|v| >= 2^63).
template <typename Wide>
struct Fewest {
  std::int16_t decimals = 0;
  Wide n{};
  bool has_digits = true;
};

// Below 2^22 the 9 decimals N9 of v decide most counts at once. With
// v * 10^9 = N9 + e, |e| <= 1/2, and t the last k = 9 - d digits of N9, the
// text of d decimals lies at least (min(t, 10^k - t) - 1/2) * 10^-9 from v;
// reading it back moves it by at most half a unit in the last place of v,
// below 2^-31 < 0.47e-9 here. So d can come within 1e-9 only when
// min(t, 10^k - t) < 2, that is when (N9 + 1) mod 10^k <= 2; and as that
// holds for k when it holds for k + 1, the candidates are the d from 9 - K
// on, K being the largest such k. Nine decimals always come within
// 0.5e-9 + 0.47e-9. Each candidate is then tried exactly, in order.
template <typename Wide>
Fewest<Wide> fewest_from_nine_decimals(Binary v, double magnitude) {
  const Digits<Wide> nine = rounded_digits<Wide>(v, most_decimals_tried);
  // (N9 + 1) mod 10^k <= 2 for every k up to K: a last digit of at most 2
  // with K - 1 zeros before it.
  const std::uint64_t past_nine = low_word(nine.n) + 1;
  int k = 0;
  if (past_nine % 10 <= 2) {
    k = 1;
    for (std::uint64_t rest = past_nine / 10; k < most_decimals_tried && rest % 10 == 0; rest /= 10) {
      ++k;
    }
  }
  // A candidate's digits follow from N9's: its last 9 - d digits are 0, 1
  // or all nines, so v * 10^d rounds to (N9 + 1) / 10^(9 - d). Below 2^22
  // they are below 2^53, and the read-back alone decides.
  for (auto d = static_cast<std::int16_t>(most_decimals_tried - k); d < most_decimals_tried; ++d) {
    const std::uint64_t n = past_nine / powers_of_ten[most_decimals_tried - d];
    if (std::fabs(magnitude - read_back(n, d)) < tolerance) {
      return Fewest<Wide>{d, from_word(n, Wide{}), true};
    }
  }
  if (reads_back_near(v, magnitude, most_decimals_tried, nine)) {
    return Fewest<Wide>{most_decimals_tried, nine.n, true};
  }
  return Fewest<Wide>{most_decimals_tried + 1, rounded_digits<Wide>(v, most_decimals_tried + 1).n, true};
}

// From 2^22 on: d = 0, 1, ... on P = m * 10^d, kept from one d to the next
// by one multiplication by ten; s, the mask of the dropped bits and their
// half-way point stay the same for every d.
template <typename Wide>
Fewest<Wide> fewest_by_trying_each(Binary v, double magnitude) {
  const int s = -v.exponent;  // below 2^52 and not whole: 1 <= s <= 30
  assert(s > 0 && s < 64);
  const Wide type{};
  const Wide mask = power_of_two_minus(s, from_word(1, type));  // 2^s - 1
  const Wide half = power_of_two(s - 1, type);
  Wide p = from_word(v.significand, type);
  for (std::int16_t d = 0; d <= most_decimals_tried; ++d) {
    if (d > 0) {
      p = times_ten(p);
    }
    const Wide whole = shifted_right(p, s);
    const Wide rest = bits_in(p, mask);
    const bool rounded_up = rounds_up(less(half, rest), equal(rest, half), (low_word(whole) & 1U) != 0);
    const Digits<Wide> digits{rounded_up ? plus_one(whole) : whole, rounded_up ? power_of_two_minus(s, rest) : rest,
                              rounded_up};
    if (reads_back_near(v, magnitude, d, digits)) {
      return Fewest<Wide>{d, digits.n, true};
    }
  }
  return Fewest<Wide>{most_decimals_tried + 1, rounded_digits<Wide>(v, most_decimals_tried + 1).n, true};
}

// The short decimals people write (0.04, 0.203) first: d = 0 to 3. One of
// them comes within 1e-9 only when 1000 |v| lies within 1e-6 of a whole
// number W; the product is off by at most half a unit in its last place,
// below 2^32 * 2^-53 < 0.5e-6 here (|v| < 2^22). Then the text of d
// decimals is W / 10^(3 - d), and the fewest decimals are those of W
// without the zeros that end it: a coarser text stands at least 10^-d from
// W / 10^(3 - d), far beyond the tolerance. That one candidate is tried
// exactly; its digits are W's, since v * 10^d lies within 1e-6 of them.
// False when it does not read back near enough: then no d up to 3 does.
template <typename Wide>
bool few_decimals_in_one_word(double magnitude, Fewest<Wide>& fewest) {
  constexpr double thousand = 1000.0;
  constexpr double near_whole = 2e-6;
  const double thousand_times = magnitude * thousand;
  const double fraction = thousand_times - static_cast<double>(static_cast<std::int64_t>(thousand_times));
  if (fraction > near_whole && fraction < 1 - near_whole) {
    return false;
  }
  // The nearest whole number: fraction lies within 2e-6 of 0 or of 1.
  std::uint64_t n = static_cast<std::uint64_t>(thousand_times) + (fraction > near_whole ? 1 : 0);
  std::int16_t d = 3;
  for (; d > 0 && n % 10 == 0; --d) {
    n /= 10;
  }
  if (std::fabs(magnitude - read_back(n, d)) < tolerance) {
    fewest = Fewest<Wide>{d, from_word(n, Wide{}), true};
    return true;
  }
  return false;
}

template <typename Wide>
[[gnu::always_inline]] inline Fewest<Wide> fewest_of_double(double value) {
  const double magnitude = std::fabs(value);
  const Wide type{};
  // Below 1e-9 the text of no decimals, 0, is near enough.
  if (magnitude < tolerance) {
    return Fewest<Wide>{0, Wide{}, true};
  }
  // From 2^52 on every double is whole and prints exactly without decimals
  // (its digits are only written here below 2^63).
  if (magnitude >= two_to_52) {
    return magnitude < two_to_63 ? Fewest<Wide>{0, from_word(static_cast<std::uint64_t>(magnitude), type), true}
                                 : Fewest<Wide>{0, Wide{}, false};
  }
  // Within 1e-9 of a whole number W, the text without decimals is W
  // itself, which reads back exactly: no decimals, as the first trial
  // finds (a scaled mantissa such as 203.00000000000003 is one). The
  // nearest whole number, as magnitude + 1/2 cut toward zero gives it where
  // the two lie that close; below 2^52 the conversions are exact.
  // (It may go one too far only at half a unit from a whole number, where
  // the comparison that follows rejects it; lround would be a maths call.)
  const auto whole = static_cast<std::int64_t>(magnitude + 0.5);  // NOLINT(bugprone-incorrect-roundings)
  if (std::fabs(magnitude - static_cast<double>(whole)) < tolerance) {
    return Fewest<Wide>{0, from_word(static_cast<std::uint64_t>(whole), type), true};
  }
  const Binary v = binary_of(magnitude);
  if (magnitude >= two_to_22) {
    return fewest_by_trying_each<Wide>(v, magnitude);
  }
  Fewest<Wide> fewest;
  return few_decimals_in_one_word(magnitude, fewest) ? fewest : fewest_from_nine_decimals<Wide>(v, magnitude);
}

// A float is compared in single precision: the read-back double rounded to
// float. A float below 2^23 with 9 decimals has N < 2^53, and from 2^23 on
// every float is whole.
template <typename Wide>
Fewest<Wide> fewest_of_float(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  const Wide type{};
  constexpr double two_to_23 = 8388608.0;
  if (magnitude < tolerance) {
    return Fewest<Wide>{0, Wide{}, true};
  }
  if (magnitude >= two_to_23) {
    return magnitude < two_to_63 ? Fewest<Wide>{0, from_word(static_cast<std::uint64_t>(magnitude), type), true}
                                 : Fewest<Wide>{0, Wide{}, false};
  }
  const Binary v = binary_of(magnitude);
  for (std::int16_t d = 0; d <= most_decimals_tried; ++d) {
    const Digits<Wide> digits = rounded_digits<Wide>(v, d);
    assert(high_word(digits.n) == 0 && low_word(digits.n) < two_to_53);
    const float back = nearest_float(read_back(low_word(digits.n), d));
    if (std::fabs(magnitude - static_cast<double>(back)) < tolerance) {
      return Fewest<Wide>{d, digits.n, true};
    }
  }
  return Fewest<Wide>{most_decimals_tried + 1, rounded_digits<Wide>(v, most_decimals_tried + 1).n, true};
}

template <typename Wide>
std::size_t fixed_text(double value, int decimals, char* text, std::size_t capacity) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude >= two_to_63 || decimals < 0 || decimals > most_fixed_decimals) {
    return 0;
  }
  return write_digits(std::signbit(value), rounded_digits<Wide>(binary_of(magnitude), decimals).n, decimals, false,
                      text, capacity);
}

template <typename Wide, typename Value>
std::size_t fewest_text(Value value, bool grouped, char* text, std::size_t capacity, std::int16_t& decimals) {
  const Fewest<Wide> fewest = sizeof(Value) == sizeof(float) ? fewest_of_float<Wide>(static_cast<float>(value))
                                                             : fewest_of_double<Wide>(static_cast<double>(value));
  decimals = fewest.decimals;
  return fewest.has_digits ? write_digits(std::signbit(value), fewest.n, fewest.decimals, grouped, text, capacity) : 0;
}

}  // namespace

std::int16_t fixed_decimal_count(double value) { return fewest_of_double<FastWide>(value).decimals; }
std::int16_t fixed_decimal_count(float value) { return fewest_of_float<FastWide>(value).decimals; }
std::size_t write_fixed(double value, int decimals, char* text, std::size_t capacity) {
  return fixed_text<FastWide>(value, decimals, text, capacity);
}
std::size_t write_fewest_fixed(double value, bool grouped, char* text, std::size_t capacity, std::int16_t& decimals) {
  return fewest_text<FastWide>(value, grouped, text, capacity, decimals);
}
std::size_t write_fewest_fixed(float value, bool grouped, char* text, std::size_t capacity, std::int16_t& decimals) {
  return fewest_text<FastWide>(value, grouped, text, capacity, decimals);
}

}  // namespace console_io::detail
