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
#include "fixed_decimals.hpp"

#include <cassert>
#include <cmath>
#include <cstring>

#include "value_conversion.hpp"

namespace console_io::detail {

namespace {

constexpr double tolerance = 1e-9;
constexpr std::int16_t most_decimals_tried = 9;

constexpr std::uint64_t powers_of_ten[] = {1U,
                                           10U,
                                           100U,
                                           1000U,
                                           10000U,
                                           100000U,
                                           1000000U,
                                           10000000U,
                                           100000000U,
                                           1000000000U,
                                           10000000000U,
                                           100000000000U,
                                           1000000000000U,
                                           10000000000000U,
                                           100000000000000U,
                                           1000000000000000U,
                                           10000000000000000U,
                                           100000000000000000U,
                                           1000000000000000000U};
static_assert(sizeof powers_of_ten / sizeof powers_of_ten[0] == most_fixed_decimals + 1);

constexpr double two_to_52 = 4503599627370496.0;
constexpr double two_to_63 = 9223372036854775808.0;
constexpr std::uint64_t two_to_53 = std::uint64_t{1} << 53;

// An unsigned integer of 128 bits, in two halves: only what N needs.
struct Wide {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

Wide product(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = a & 0xFFFFFFFFU;
  const std::uint64_t a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFFU;
  const std::uint64_t b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFFU) + (low_high & 0xFFFFFFFFU);
  return Wide{a_high * b_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
              (middle << 32) | (low_low & 0xFFFFFFFFU)};
}

Wide shifted_right(Wide x, int s) {
  if (s == 0) {
    return x;
  }
  if (s >= 64) {
    return Wide{0, x.high >> (s - 64)};
  }
  return Wide{x.high >> s, (x.low >> s) | (x.high << (64 - s))};
}

// x mod 2^s.
Wide low_part(Wide x, int s) {
  if (s >= 64) {
    return Wide{s == 64 ? 0 : x.high & ((std::uint64_t{1} << (s - 64)) - 1), x.low};
  }
  return Wide{0, s == 0 ? 0 : x.low & ((std::uint64_t{1} << s) - 1)};
}

bool is_zero(Wide x) { return x.high == 0 && x.low == 0; }

bool bit(Wide x, int i) { return ((i >= 64 ? x.high >> (i - 64) : x.low >> i) & 1U) != 0; }

Wide plus_one(Wide x) { return Wide{x.low == ~std::uint64_t{0} ? x.high + 1 : x.high, x.low + 1}; }

// 2^s - x, for 0 < x < 2^s, s < 128.
Wide power_of_two_minus(int s, Wide x) {
  Wide power{};
  if (s >= 64) {
    power.high = std::uint64_t{1} << (s - 64);
  } else {
    power.low = std::uint64_t{1} << s;
  }
  const std::uint64_t borrow = power.low < x.low ? 1 : 0;
  return Wide{power.high - x.high - borrow, power.low - x.low};
}

// |v| = significand * 2^exponent, significand below 2^53.
struct Binary {
  std::uint64_t significand = 0;
  int exponent = 0;
};

Binary binary_of(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  constexpr int fraction_bits = 52;
  const auto biased = static_cast<int>((bits >> fraction_bits) & 0x7FFU);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << fraction_bits) - 1);
  if (biased == 0) {
    return Binary{fraction, -1074};
  }
  return Binary{fraction | (std::uint64_t{1} << fraction_bits), biased - 1075};
}

// N, and for e < 0 how it was rounded: |N * 2^s - P| and whether upward.
struct Digits {
  Wide n;
  Wide dropped;
  bool rounded_up = false;
};

// For |v| below 2^63 and d <= 18.
Digits rounded_digits(Binary v, int d) {
  assert(d >= 0 && d <= most_fixed_decimals);
  if (v.exponent >= 0) {
    assert(v.exponent < 11);
    return Digits{product(v.significand << v.exponent, powers_of_ten[d]), Wide{}, false};
  }
  const int s = -v.exponent;
  if (d <= 3 && s < 64) {
    // m * 10^d < 2^53 * 2^10: the usual short decimals, in one word.
    const std::uint64_t p = v.significand * powers_of_ten[d];
    const std::uint64_t whole = p >> s;
    const std::uint64_t rest = p & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    if (rest > half || (rest == half && (whole & 1U) != 0)) {
      return Digits{Wide{0, whole + 1}, Wide{0, (std::uint64_t{1} << s) - rest}, true};
    }
    return Digits{Wide{0, whole}, Wide{0, rest}, false};
  }
  const Wide p = product(v.significand, powers_of_ten[d]);
  if (s >= 128) {
    // P < 2^113 is below half of 2^s: N is 0, and the whole of P dropped.
    return Digits{Wide{}, p, false};
  }
  const Wide whole = shifted_right(p, s);
  const Wide rest = low_part(p, s);
  const bool at_least_half = bit(rest, s - 1);
  const bool beyond_half = at_least_half && !is_zero(low_part(rest, s - 1));
  if (beyond_half || (at_least_half && (whole.low & 1U) != 0)) {
    return Digits{plus_one(whole), power_of_two_minus(s, rest), true};
  }
  return Digits{whole, rest, false};
}

// Whether N / 10^d, with N >= 2^53, reads back as v itself.
bool reads_back_exactly(Binary v, int d, const Digits& digits) {
  if (digits.dropped.high != 0 || digits.dropped.low >= (std::uint64_t{1} << 62)) {
    return false;
  }
  const std::uint64_t twice = 2 * digits.dropped.low;
  const std::uint64_t ten_to_d = powers_of_ten[d];
  const bool power_of_two = v.significand == (std::uint64_t{1} << 52);
  if (!digits.rounded_up && power_of_two && digits.dropped.low != 0) {
    return 2 * twice < ten_to_d;  // the gap below is half as wide
  }
  return twice < ten_to_d || (twice == ten_to_d && (v.significand & 1U) == 0);
}

double read_back(Wide n, int d) { return static_cast<double>(n.low) / static_cast<double>(powers_of_ten[d]); }

// The decimal digits of n, most significant first, into text; the count.
// A number of one word by single digits; a wider one nine digits at a
// time, by long division in 32-bit pieces.
std::size_t decimal_digits(Wide n, char (&text)[40]) {
  char reversed[40];
  std::size_t count = 0;
  constexpr std::uint64_t chunk = 1000000000U;
  while (n.high != 0) {
    std::uint64_t limbs[4] = {n.high >> 32, n.high & 0xFFFFFFFFU, n.low >> 32, n.low & 0xFFFFFFFFU};
    std::uint64_t remainder = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t current = (remainder << 32) | limb;
      limb = current / chunk;
      remainder = current % chunk;
    }
    for (int i = 0; i < 9; ++i) {
      reversed[count++] = static_cast<char>('0' + remainder % 10);
      remainder /= 10;
    }
    n = Wide{(limbs[0] << 32) | limbs[1], (limbs[2] << 32) | limbs[3]};
  }
  std::uint64_t low = n.low;
  do {
    reversed[count++] = static_cast<char>('0' + low % 10);
    low /= 10;
  } while (low != 0);
  for (std::size_t i = 0; i < count; ++i) {
    text[i] = reversed[count - 1 - i];
  }
  return count;
}

}  // namespace

std::int16_t fixed_decimal_count(double value) {
  const double magnitude = std::fabs(value);
  // Below 1e-9 the text of no decimals, 0, is near enough; from 2^52 on
  // every double is whole and prints exactly without decimals.
  if (magnitude < tolerance || magnitude >= two_to_52) {
    return 0;
  }
  const Binary v = binary_of(magnitude);
  for (std::int16_t d = 0; d <= most_decimals_tried; ++d) {
    const Digits digits = rounded_digits(v, d);
    if (digits.n.high == 0 && digits.n.low < two_to_53) {
      if (std::fabs(magnitude - read_back(digits.n, d)) < tolerance) {
        return d;
      }
    } else if (reads_back_exactly(v, d, digits)) {
      return d;
    }
  }
  return most_decimals_tried + 1;
}

std::int16_t fixed_decimal_count(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  constexpr double two_to_23 = 8388608.0;
  if (magnitude < tolerance || magnitude >= two_to_23) {
    return 0;
  }
  const Binary v = binary_of(magnitude);
  for (std::int16_t d = 0; d <= most_decimals_tried; ++d) {
    const Wide n = rounded_digits(v, d).n;
    assert(n.high == 0 && n.low < two_to_53);
    const float back = nearest_float(read_back(n, d));
    if (std::fabs(magnitude - static_cast<double>(back)) < tolerance) {
      return d;
    }
  }
  return most_decimals_tried + 1;
}

std::size_t write_fixed(double value, int decimals, char* text, std::size_t capacity) {
  const double magnitude = std::fabs(value);
  if (!std::isfinite(value) || magnitude >= two_to_63 || decimals < 0 || decimals > most_fixed_decimals) {
    return 0;
  }
  // N < 2^63 * 10^18 has at most 38 digits.
  char digits[40];
  const std::size_t count = decimal_digits(rounded_digits(binary_of(magnitude), decimals).n, digits);
  const auto point = static_cast<std::size_t>(decimals);
  const std::size_t zeros = count <= point ? point + 1 - count : 0;  // "0.05" from N = 5
  const std::size_t length = (std::signbit(value) ? 1 : 0) + zeros + count + (point > 0 ? 1 : 0);
  if (length >= capacity) {
    return 0;
  }
  char* out = text;
  if (std::signbit(value)) {
    *out++ = '-';
  }
  if (count <= point) {
    *out++ = '0';
    *out++ = '.';
    std::memset(out, '0', point - count);
    out += point - count;
    std::memcpy(out, digits, count);
    out += count;
  } else {
    const std::size_t integral = count - point;
    std::memcpy(out, digits, integral);
    out += integral;
    if (point > 0) {
      *out++ = '.';
      std::memcpy(out, digits + integral, point);
      out += point;
    }
  }
  *out = '\0';
  assert(static_cast<std::size_t>(out - text) == length);
  return length;
}

}  // namespace console_io::detail
