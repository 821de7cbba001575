// The shortest decimal that reads back as a double, by Giulietti's
// Schubfach.
//
// A finite double v > 0 is c * 2^q, c below 2^53. Every real number in its
// rounding interval, from halfway to the double below to halfway to the
// one above, reads back as v; the ends belong to it when c is even (ties
// go to even). With cb = 4c the interval is (cbl, cbr) * 2^(q-2), where
// cbr = cb + 2 and cbl = cb - 2, or cb - 1 for a power of two, whose gap
// below is half as wide.
//
// Choose k = floor(log10(2^q)) (of 3/4 * 2^q for a power of two), so that
// 10^k is at most the interval's width, and scale everything by 10^-k:
// vb = 4v 10^-k, and vbl and vbr the interval's ends, each with two bits
// of fraction and the rest folded into its lowest bit (rounding to odd),
// which keeps each comparison with a multiple of 4 exact. One 126-bit
// power of ten g (wide_powers_of_ten.hpp) and two 64-bit products give each.
// Then among the integers s = floor(vb / 4) and s + 1, of which at least
// one lies in the interval, and among the multiples of ten around them, of
// which at most one does, the shortest in the interval is the answer, and
// of two candidates of one length the nearer v (ties to even).
//
// Raffaello Giulietti, "The Schubfach way to render doubles", 2020.
#include "numbers/shortest_decimal.hpp"

#include <console_io/console_io.hpp>

#include <cstring>

#include "numbers/decimal_digits.hpp"
#include "numbers/double_fields.hpp"
#include "numbers/exact_decimal.hpp"
#include "numbers/powers_of_ten.hpp"
#include "numbers/wide_integer.hpp"
#include "numbers/wide_powers_of_ten.hpp"

namespace console_io::detail {

namespace {

// floor(q log10 2) and floor(log10(3/4 * 2^q)), exact for the exponents
// of doubles (their fixed-point constants are those of the paper).
constexpr int floor_log10_pow2(int q) { return static_cast<int>((q * std::int64_t{661971961083}) >> 41); }
constexpr int floor_log10_three_quarters_pow2(int q) {
  return static_cast<int>((q * std::int64_t{661971961083} - std::int64_t{274743187321}) >> 41);
}

std::uint64_t multiply_high(std::uint64_t a, std::uint64_t b) { return high_word(wide_product(a, b, FastWide{})); }

// cp * g / 2^127, rounded to odd.
std::uint64_t round_to_odd(const WidePower& g, std::uint64_t cp) {
  const std::uint64_t x1 = multiply_high(g.low, cp);
  const std::uint64_t y0 = g.high * cp;
  const std::uint64_t y1 = multiply_high(g.high, cp);
  const std::uint64_t z = (y0 >> 1) + x1;
  const std::uint64_t vbp = y1 + (z >> 63);
  constexpr std::uint64_t low_63 = (std::uint64_t{1} << 63) - 1;
  return vbp | (((z & low_63) + low_63) >> 63);
}

ShortestDecimal shortest_of(int q, std::uint64_t c, int dk, bool power_of_two) {
  const std::uint64_t out = c & 1U;
  const std::uint64_t cb = c << 2;
  const std::uint64_t cbr = cb + 2;
  const std::uint64_t cbl = power_of_two ? cb - 1 : cb - 2;
  const int k = power_of_two ? floor_log10_three_quarters_pow2(q) : floor_log10_pow2(q);
  const int h = q + floor_log2_pow10(-k) + 2;
  const WidePower& g = wide_power_of_ten(-k);
  const std::uint64_t vb = round_to_odd(g, cb << h);
  const std::uint64_t vbl = round_to_odd(g, cbl << h);
  const std::uint64_t vbr = round_to_odd(g, cbr << h);
  const std::uint64_t s = vb >> 2;
  {
    const std::uint64_t sp10 = 10 * multiply_high(s, std::uint64_t{115292150460684698} << 4);  // 10 floor(s / 10)
    const std::uint64_t tp10 = sp10 + 10;
    const bool upin = vbl + out <= sp10 << 2;
    const bool wpin = (tp10 << 2) + out <= vbr;
    if (upin != wpin) {
      // The nearer of the two: below their midpoint 4 sp10 + 20.
      const std::uint64_t middle = (sp10 << 2) + 20;
      const bool lower_nearer = vb < middle || (vb == middle && ((sp10 / 10) & 1U) == 0);
      return {upin ? sp10 : tp10, k, upin == lower_nearer, k + 1};
    }
  }
  const std::uint64_t t = s + 1;
  const bool uin = vbl + out <= s << 2;
  const bool win = (t << 2) + out <= vbr;
  const std::uint64_t middle = (s + t) << 1;
  const bool lower_nearer = vb < middle || (vb == middle && (s & 1U) == 0);
  if (uin != win) {
    return {uin ? s : t, k + dk, uin == lower_nearer, k + dk};
  }
  return {lower_nearer ? s : t, k + dk, true, k + dk};
}

// Takes the trailing zeros off. A decimal whose zeros reach above the
// level its nearness was judged at is the nearest of its length all the
// same: the interval, narrower than a step of that level, holds it, and
// the neighbour on v's other side lies a whole step of the coarser level
// away.
void strip_zeros(ShortestDecimal& decimal) {
  if (decimal.digits == 0) {
    decimal.exponent = 0;
    return;
  }
  while (decimal.digits % 10 == 0) {
    decimal.digits /= 10;
    ++decimal.exponent;
  }
  decimal.nearest = decimal.nearest || decimal.exponent > decimal.judged_at;
}

// A text being written, which keeps count of its length against its size.
struct Written {
  char* text;
  std::size_t size;
  std::size_t length = 0;
  bool fits = true;

  char* room(std::size_t count) {
    if (!fits || length + count >= size) {
      fits = false;
      return nullptr;
    }
    char* at = text + length;
    length += count;
    return at;
  }
  void add(char c) {
    if (char* at = room(1)) {
      *at = c;
    }
  }
  void add_digits(std::uint64_t n, int count) {
    if (char* at = room(static_cast<std::size_t>(count))) {
      write_last_digits(n, static_cast<std::size_t>(count), at + count);
    }
  }
  std::size_t finish() const {
    if (!fits || length >= size) {
      if (size > 0) {
        text[0] = '\0';
      }
      return 0;
    }
    text[length] = '\0';
    return length;
  }
};

// digits * 10^exponent in "%.*f" form, with -exponent decimals (none for an
// exponent of 0 or more: then the whole number, zeros after its digits).
void write_fixed_form(Written& out, std::uint64_t digits, int exponent) {
  const auto count = static_cast<int>(digit_count(digits));
  if (exponent >= 0) {
    out.add_digits(digits, count);
    for (int i = 0; i < exponent; ++i) {
      out.add('0');
    }
    return;
  }
  const int decimals = -exponent;
  if (count > decimals) {
    const std::uint64_t scale = integer_powers_of_ten.of[decimals];
    out.add_digits(digits / scale, count - decimals);
    out.add('.');
    out.add_digits(digits % scale, decimals);
    return;
  }
  out.add('0');
  out.add('.');
  out.add_digits(digits, decimals);  // the leading zeros after the point among them
}

// "%.*g" with precision count of digits * 10^exponent, count its digits
// (no trailing zero): "%g" removes trailing zeros, so the text is the
// fixed form when the leading digit's power X is -4 to count - 1, else
// d.ddde+XX.
void write_general_form(Written& out, std::uint64_t digits, int exponent) {
  const auto count = static_cast<int>(digit_count(digits));
  const int leading_power = exponent + count - 1;
  if (leading_power >= -4 && leading_power < count) {
    write_fixed_form(out, digits, exponent);
    return;
  }
  const std::uint64_t scale = integer_powers_of_ten.of[count - 1];
  out.add_digits(digits / scale, 1);
  if (count > 1) {
    out.add('.');
    out.add_digits(digits % scale, count - 1);
  }
  out.add('e');
  out.add(leading_power < 0 ? '-' : '+');
  const int power = leading_power < 0 ? -leading_power : leading_power;
  out.add_digits(static_cast<std::uint64_t>(power),
                 power < 10 ? 2 : static_cast<int>(digit_count(static_cast<std::uint64_t>(power))));
}

// The seventeen significant digits of v, correctly rounded, from its
// exact digits.
ShortestDecimal seventeen_digits(double magnitude) {
  const RoundedDecimal rounded = rounded_to_significant(magnitude, 17);
  ShortestDecimal decimal;
  decimal.digits = rounded.digits;
  decimal.exponent = rounded.exponent;
  strip_zeros(decimal);
  return decimal;
}

}  // namespace

ShortestDecimal shortest_decimal(double value) {
  const BinaryValue v = binary_of(value);
  ShortestDecimal decimal;
  if (v.significand == 0) {
    return decimal;
  }
  constexpr std::uint64_t hidden = std::uint64_t{1} << double_fraction_bits;
  const bool normal = v.significand >= hidden;
  if (normal && v.exponent < 0 && v.exponent > -53) {
    // A whole number: its digits are its own.
    const int shift = -v.exponent;
    if (((v.significand >> shift) << shift) == v.significand) {
      decimal.digits = v.significand >> shift;
      strip_zeros(decimal);
      return decimal;
    }
  }
  decimal = shortest_of(v.exponent, v.significand, 0, normal && v.significand == hidden);
  strip_zeros(decimal);
  return decimal;
}

// NOLINTNEXTLINE(readability-non-const-parameter): written through the Written that holds it
std::size_t write_shortest(double value, char* text, std::size_t size) {
  Written out{text, size};
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  if ((bits >> 63) != 0) {
    out.add('-');
  }
  const double magnitude = value < 0 ? -value : value;
  if (!(magnitude == magnitude)) {
    for (const char c : {'n', 'a', 'n'}) {
      out.add(c);
    }
    return out.finish();
  }
  if (magnitude > 1.7976931348623157e308) {
    for (const char c : {'i', 'n', 'f'}) {
      out.add(c);
    }
    return out.finish();
  }
  ShortestDecimal decimal = shortest_decimal(magnitude);
  constexpr int most_fixed_decimals = 20;
  constexpr double largest_fixed = 1e17;
  if (magnitude < largest_fixed && decimal.exponent >= -most_fixed_decimals) {
    // "%.*f" with the fewest decimals: a whole number is written whole. A
    // double whose shortest digits are whole is itself whole: below 2^52,
    // where a double may have a fraction, its rounding interval is
    // narrower than its distance to any whole number. Zero has no bits.
    if (decimal.digits == 0) {
      out.add('0');
    } else if (decimal.exponent >= 0) {
      const BinaryValue v = binary_of(magnitude);
      const std::uint64_t whole = v.exponent >= 0 ? v.significand << v.exponent : v.significand >> -v.exponent;
      write_fixed_form(out, whole, 0);
    } else {
      write_fixed_form(out, decimal.digits, decimal.exponent);
    }
    return out.finish();
  }
  if (!decimal.nearest) {
    // "%.16g" would not read back: "%.17g" does, as it always does.
    decimal = seventeen_digits(magnitude);
  }
  write_general_form(out, decimal.digits, decimal.exponent);
  return out.finish();
}

}  // namespace console_io::detail

namespace console_io {

std::size_t shortest_into(char* text, std::size_t size, double value) {
  return detail::write_shortest(value, text, size);
}

}  // namespace console_io
