#include "numbers/value_conversion.hpp"

#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace console_io::detail {

std::uint64_t low_bits(double value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  constexpr double two_to_63 = 9223372036854775808.0;
  if (std::fabs(value) < two_to_63) {
    // The conversion cuts toward zero, as the whole number is defined.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
  }
  // |value| = significand * 2^shift with a 53-bit significand and, at 2^63
  // or more, shift >= 11: a whole number whose low 64 bits are the
  // significand shifted, nothing once shift reaches 64. Negating in
  // unsigned arithmetic is two's complement.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  constexpr int fraction_bits = 52;
  constexpr int exponent_bias = 1023;
  const int shift = static_cast<int>((bits >> fraction_bits) & 0x7FFU) - exponent_bias - fraction_bits;
  const std::uint64_t significand =
      (bits & ((std::uint64_t{1} << fraction_bits) - 1)) | (std::uint64_t{1} << fraction_bits);
  assert(shift >= 11);
  const std::uint64_t magnitude = shift < 64 ? significand << shift : 0;
  return value < 0 ? 0 - magnitude : magnitude;
}

float nearest_float(double value) {
  constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
  constexpr float infinity = std::numeric_limits<float>::infinity();
  if (std::isnan(value)) {
    return std::signbit(value) ? -not_a_number : not_a_number;
  }
  // Halfway between the largest float, (2 - 2^-23) * 2^127, and 2^128: from
  // here on rounding to nearest even gives infinity.
  constexpr double overflow_threshold = 0x1.ffffffp127;
  constexpr double largest = std::numeric_limits<float>::max();
  const double magnitude = std::fabs(value);
  if (magnitude >= overflow_threshold) {
    return std::signbit(value) ? -infinity : infinity;
  }
  if (magnitude > largest) {
    return static_cast<float>(std::signbit(value) ? -largest : largest);
  }
  return static_cast<float>(value);
}

}  // namespace console_io::detail
