// The double nearest a short decimal, in the manner of Eisel and Lemire.
//
// Let V = w 10^q, w below 2^64. The table gives 10^q = beta 2^r with
// 2^125 <= beta < 2^126 and G = floor(beta); so w G <= V 2^-r < w G + w:
// the product P = w G, of at most 190 bits, and w more bound V's bits.
// Rounded at the double's last place (the 53rd bit below P's leading one,
// or higher for a subnormal), every real number of [P, P + w) rounds alike
// unless a halfway point between two doubles lies among them. The places
// are 2^72 apart or more (P has at least 126 bits), far more than w, so at
// most one halfway point can: then the decimal is too near it to tell, and
// the exact ratio decides; otherwise P's rounding is V's.
//
// Daniel Lemire, "Number parsing at a gigabyte per second", 2021; here the
// power's error is taken whole into the interval instead of being bounded.
#include "numbers/nearest_double.hpp"

#include <limits>

#include "numbers/decimal_digits.hpp"
#include "numbers/double_fields.hpp"
#include "numbers/exact_ratio.hpp"
#include "numbers/wide_integer.hpp"
#include "numbers/wide_powers_of_ten.hpp"

namespace console_io::detail {

namespace {

// A number of 192 bits, as three words, low first.
struct Word3 {
  std::uint64_t word[3] = {};
};

void add(Word3& x, std::uint64_t low, std::uint64_t high) {
  const std::uint64_t w0 = x.word[0] + low;
  const std::uint64_t carry0 = w0 < low ? 1 : 0;
  const std::uint64_t w1 = x.word[1] + high;
  const std::uint64_t carry1 = w1 < high ? 1 : 0;
  const std::uint64_t w1c = w1 + carry0;
  const std::uint64_t carry1c = w1c < carry0 ? 1 : 0;
  x.word[0] = w0;
  x.word[1] = w1c;
  x.word[2] += carry1 + carry1c;
}

// w * G, G = high 2^63 + low.
Word3 product(std::uint64_t w, std::uint64_t g_high, std::uint64_t g_low) {
  const FastWide a = wide_product(w, g_low, FastWide{});
  const FastWide b = wide_product(w, g_high, FastWide{});
  Word3 p;
  // b 2^63
  const std::uint64_t b0 = low_word(b);
  const std::uint64_t b1 = high_word(b);
  p.word[0] = b0 << 63;
  p.word[1] = (b0 >> 1) | (b1 << 63);
  p.word[2] = b1 >> 1;
  add(p, low_word(a), high_word(a));
  return p;
}

int bit_length_of(const Word3& x) {
  for (int i = 2; i >= 0; --i) {
    if (x.word[i] != 0) {
      return 64 * i + bit_length(x.word[i]);
    }
  }
  return 0;
}

// x >> s, for s from 1 to 191, which leaves at most 64 bits here.
std::uint64_t shifted(const Word3& x, int s) {
  const int word = s / 64;
  const int bit = s % 64;
  std::uint64_t result = x.word[word] >> bit;
  if (bit != 0 && word + 1 < 3) {
    result |= x.word[word + 1] << (64 - bit);
  }
  return result;
}

// x mod 2^s compared with 2^(s-1): below it by less than w, or not.
// Returns -1 when the low part is below the half by w or more, 0 when it
// lies within w below it or on it (too near to tell), 1 when above it.
int against_half(const Word3& x, int s, std::uint64_t w) {
  Word3 low = x;
  for (int i = 0; i < 3; ++i) {
    const int from = 64 * i;
    if (s <= from) {
      low.word[i] = 0;
    } else if (s < from + 64) {
      low.word[i] &= (std::uint64_t{1} << (s - from)) - 1;
    }
  }
  // The half: bit s - 1.
  const int half_word = (s - 1) / 64;
  const std::uint64_t half_bit = std::uint64_t{1} << ((s - 1) % 64);
  if ((low.word[half_word] & half_bit) != 0) {
    // low >= half: above it unless it is the half itself.
    low.word[half_word] &= ~half_bit;
    return low.word[0] == 0 && low.word[1] == 0 && low.word[2] == 0 ? 0 : 1;
  }
  // low < half: half - low = (half - 1 - low) + 1, the bits below the
  // half's complemented.
  Word3 gap;
  for (int i = 0; i < 3; ++i) {
    const int from = 64 * i;
    std::uint64_t mask = 0;
    if (s - 1 >= from + 64) {
      mask = ~std::uint64_t{0};
    } else if (s - 1 > from) {
      mask = (std::uint64_t{1} << (s - 1 - from)) - 1;
    }
    gap.word[i] = ~low.word[i] & mask;
  }
  // gap + 1 <= w: within w of the half.
  const bool small = gap.word[1] == 0 && gap.word[2] == 0 && gap.word[0] < w;
  return small ? 0 : -1;
}

}  // namespace

bool nearest_double_of_short(std::uint64_t digits, std::int64_t exponent, double& value) {
  if (digits == 0 || exponent < lowest_wide_power || exponent > highest_wide_power) {
    return false;
  }
  const auto q = static_cast<int>(exponent);
  const WidePower& g = wide_power_of_ten(q);
  // G = g - 1, its low 63 bits borrowing from the high ones when 0.
  const std::uint64_t g_low = g.low != 0 ? g.low - 1 : (std::uint64_t{1} << 63) - 1;
  const std::uint64_t g_high = g.low != 0 ? g.high : g.high - 1;
  const Word3 p = product(digits, g_high, g_low);
  const int r = floor_log2_pow10(q) - 125;
  const int length = bit_length_of(p);
  // The last place kept: 53 bits, or fewer below the normal range.
  int s = length - 53;
  if (s + r < lowest_double_exponent) {
    s = lowest_double_exponent - r;
  }
  if (s >= 192) {
    value = 0;  // below half the smallest subnormal by far: P + w < 2^191
    return true;
  }
  const int side = against_half(p, s, digits);
  if (side == 0) {
    return false;
  }
  const std::uint64_t kept = s >= length ? 0 : shifted(p, s);
  value = double_of(kept + (side > 0 ? 1 : 0), s + r);
  return true;
}

// Beyond these powers of ten of its leading digit a decimal scaled by a
// factor of at most 1000 either way is out of every range: infinity above,
// zero below (the smallest subnormal double is about 4.9e-324).
constexpr std::int64_t highest_leading_power = 320;
constexpr std::int64_t lowest_leading_power = -345;

double nearest_of_digits(SignificantDigits& decimal, std::uint32_t p, std::uint32_t q, bool single) {
  decimal.finish();
  if (decimal.count == 0) {
    return 0;
  }
  // Up to 19 digits to a double as they stand: first from 126 bits of the
  // power of ten, which settle all but the decimals next to a halfway point.
  constexpr std::int64_t word_digits = 19;
  if (p == q && !single && decimal.count <= word_digits) {
    std::uint64_t digits = 0;
    for (std::int64_t i = 0; i < decimal.count; ++i) {
      digits = digits * 10 + static_cast<std::uint64_t>(decimal.digits[i] - '0');
    }
    double value = 0;
    if (nearest_double_of_short(digits, decimal.exponent, value)) {
      return value;
    }
  }
  const std::int64_t leading_power = decimal.exponent + decimal.count - 1;
  if (leading_power > highest_leading_power) {
    return std::numeric_limits<double>::infinity();
  }
  if (leading_power < lowest_leading_power) {
    return 0;
  }
  BigInteger top;
  constexpr std::int64_t chunk = 9;
  for (std::int64_t i = 0; i < decimal.count; i += chunk) {
    std::uint32_t piece = 0;
    std::uint32_t scale = 1;
    for (std::int64_t k = i; k < decimal.count && k < i + chunk; ++k) {
      piece = piece * 10 + static_cast<std::uint32_t>(decimal.digits[k] - '0');
      scale *= 10;
    }
    top.multiply_add(scale, piece);
  }
  top.multiply_add(p, 0);
  BigInteger bottom(q);
  if (decimal.exponent >= 0) {
    top.multiply_by_power_of_ten(static_cast<int>(decimal.exponent));
  } else {
    bottom.multiply_by_power_of_ten(static_cast<int>(-decimal.exponent));
  }
  return nearest_ratio(top, bottom, single);
}

double nearest_double_of(SignificantDigits& decimal) { return nearest_of_digits(decimal, 1, 1, false); }

double nearest_double_of(std::uint64_t digits, std::int64_t exponent) {
  double value = 0;
  if (digits == 0 || nearest_double_of_short(digits, exponent, value)) {
    return value;
  }
  SignificantDigits decimal;
  char text[20];
  decimal.add_run(write_digits_ending_at(digits, text + sizeof text), text + sizeof text, false);
  decimal.exponent += exponent;
  return nearest_double_of(decimal);
}

}  // namespace console_io::detail
