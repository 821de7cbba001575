// Engineering notation: x = M * 10^E with E a multiple of three and M at
// least 1 and below 1000.
//
// E starts as floor(log10|x|), the exponent of x's leading digit (from the
// tables of decimal_tables.hpp, which hold what the C library's log10 and
// pow give), which
// makes M = |x| * 10^-E lie in [1, 10). Each turn of the normalisation loop
// moves one factor of ten from 10^E into M (M * 10, E - 1), which keeps
// M * 10^E equal to |x| up to rounding; it stops at the first E that is a
// multiple of three with M >= 1, at most two turns later unless rounding
// left M just below 1. The divisibility test comes first: while |E| is not a
// multiple of three M is multiplied whatever its size.
//
// M is held in the value's own type. For a float every value assigned to M
// is rounded to single precision as it is stored, so a float's mantissa
// carries single-precision rounding at each step: 12345678 is 12.345677 E6
// as a float, 12.345678 E6 as a double.
//
// Below 1e-308, 10^-E alone is beyond the double range (10^324 for the
// smallest subnormal), so the scale is applied in two steps, 10^300 first;
// every finite non-zero double has its form, 5e-310 is 500 E-312. Zero has
// no leading digit and is written 0 E0.
//
// What must lie in [1, 1000) is the mantissa as printed, after ndp has
// chosen its decimals. Next to a power of ten the two can part: 10^21 is
// not a double, 1e21 * 10^-21 comes out just below 1 and the loop takes
// three more decades (999.999... E18), or a mantissa such as 999.9999999995
// lies within ndp's tolerance of 1000 and prints with no decimals as 1000.
// Either way the printed mantissa has four integral digits, and the value
// is, within that tolerance, 1000 * 10^E: it is written as 1 E(E+3).
#include "print/engineering_notation.hpp"

#include "numbers/decimal_digits.hpp"
#include "numbers/decimal_tables.hpp"
#include "numbers/double_fields.hpp"
#include "print/fixed_decimals.hpp"
#include "print/ndp.hpp"

#include <cassert>
#include <cmath>
#include <cstdint>

namespace console_io::detail {

namespace {

// The largest power of ten below the double range.
constexpr int largest_scale = 308;
constexpr int first_step = 300;

// From floor(log10|x|) the loop needs at most two turns to reach a multiple
// of three, and three more when rounding left M just below 1.
[[maybe_unused]] constexpr int most_normalisation_turns = 5;  // asserted only

template <typename Mantissa>
Mantissa scaled_to_leading_digit(double magnitude, std::int16_t exponent) {
  int shift = -exponent;
  if (shift > largest_scale) {
    magnitude *= glibc_pow10(first_step);
    shift -= first_step;
  }
  return static_cast<Mantissa>(magnitude * glibc_pow10(shift));
}

// The mantissa with the decimals that reproduce it, found and written in
// one pass; the length written, and whether it has four integral digits,
// which from a mantissa below 1000 only rounding to 1000 gives.
template <typename Mantissa>
[[gnu::always_inline]] inline int print_mantissa(Mantissa mantissa, char* text, std::size_t capacity,
                                                 bool& prints_as_thousand) {
  std::int16_t decimals = 0;
  const std::size_t length = write_fewest_fixed(mantissa, false, text, capacity, decimals);
  const std::size_t point_and_decimals = decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0;
  const std::size_t sign = mantissa < 0 ? 1 : 0;
  prints_as_thousand = length > 0 && length - point_and_decimals - sign > 3;
  return static_cast<int>(length);
}

// " E" and the exponent, as "%d" writes it; the length, 0 when it does not
// fit. A double's exponent has at most three digits.
[[gnu::always_inline]] inline std::size_t write_exponent(std::int16_t exponent, char* text, std::size_t capacity) {
  const auto magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  const std::size_t count = magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1;
  const std::size_t length = 2 + (exponent < 0 ? 1 : 0) + count;
  if (length >= capacity) {
    return 0;
  }
  text[0] = ' ';
  text[1] = 'E';
  if (exponent < 0) {
    text[2] = '-';
  }
  write_last_digits(magnitude, count, text + length);
  text[length] = '\0';
  return length;
}

// The form, written into text; the mantissa's length, and the whole
// length in length; 0 when it does not fit.
template <typename Mantissa>
std::size_t write_form(Mantissa value, char* text, std::size_t capacity, std::size_t& length) {
  Mantissa mantissa = 0;
  std::int16_t exponent = 0;
  if (value != 0) {
    const double magnitude = std::fabs(static_cast<double>(value));
    exponent = static_cast<std::int16_t>(decade(magnitude, leading_bit_exponent(magnitude)));
    mantissa = scaled_to_leading_digit<Mantissa>(magnitude, exponent);
    // Down to the next multiple of three, one decade a turn (counted from
    // the exponent made positive by a multiple of three: it is at least
    // -324); three more while rounding left the mantissa below 1.
    [[maybe_unused]] int turns = 0;
    constexpr int above_every_exponent = 327;
    for (unsigned to_multiple = static_cast<unsigned>(exponent + above_every_exponent) % 3U; to_multiple > 0;
         --to_multiple) {
      assert(++turns <= most_normalisation_turns);
      mantissa = static_cast<Mantissa>(mantissa * 10);
      --exponent;
    }
    while (mantissa < 1) {
      for (int decade_turn = 0; decade_turn < 3; ++decade_turn) {
        assert(++turns <= most_normalisation_turns);
        mantissa = static_cast<Mantissa>(mantissa * 10);
        --exponent;
      }
    }
    const Mantissa sign = value > 0 ? 1 : -1;
    mantissa = static_cast<Mantissa>(sign * mantissa);
  }
  bool thousand = false;
  int mantissa_length = print_mantissa(mantissa, text, capacity, thousand);
  if (thousand) {
    mantissa = static_cast<Mantissa>(mantissa / 1000);
    exponent = static_cast<std::int16_t>(exponent + 3);
    mantissa_length = print_mantissa(mantissa, text, capacity, thousand);
  }
  if (mantissa_length <= 0 || static_cast<std::size_t>(mantissa_length) >= capacity) {
    return 0;
  }
  const auto used = static_cast<std::size_t>(mantissa_length);
  const std::size_t exponent_length = write_exponent(exponent, text + used, capacity - used);
  if (exponent_length == 0) {
    return 0;
  }
  length = used + exponent_length;
  return used;
}

}  // namespace

std::size_t write_engineering_notation(float value, char* text, std::size_t capacity, std::size_t& length) {
  return std::isfinite(value) ? write_form(value, text, capacity, length) : 0;
}

std::size_t write_engineering_notation(double value, char* text, std::size_t capacity, std::size_t& length) {
  return std::isfinite(value) ? write_form(value, text, capacity, length) : 0;
}

}  // namespace console_io::detail
