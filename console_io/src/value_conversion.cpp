#include "value_conversion.hpp"

#include <cmath>
#include <limits>

namespace console_io::detail {

std::uint64_t low_bits(double value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  const double whole = std::trunc(value);
  constexpr double two_to_63 = 9223372036854775808.0;
  if (std::fabs(whole) < two_to_63) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(whole));
  }
  // A double this large is a multiple of 2^11, so the remainder is exact and
  // below 2^64; negating it in unsigned arithmetic is two's complement.
  constexpr double two_to_64 = 18446744073709551616.0;
  const auto magnitude = static_cast<std::uint64_t>(std::fmod(std::fabs(whole), two_to_64));
  return whole < 0 ? 0 - magnitude : magnitude;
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
