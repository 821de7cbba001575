// The fewest decimals found the way they are defined: print the value with
// 0, 1, ..., 9 decimals, read each text back, and take the first that comes
// strictly within 1e-9 (for a float, after rounding the read-back to
// float); 10 when none does. The library works this out in integer
// arithmetic; this is the oracle it is compared with.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

template <typename Value>
std::int16_t trial_decimal_count(Value value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  char text[400];
  for (std::int16_t count = 0; count <= 9; ++count) {
    std::snprintf(text, sizeof text, "%.*f", count, static_cast<double>(value));
    const double back = std::strtod(text, nullptr);
    const double difference = static_cast<double>(value) - static_cast<double>(static_cast<Value>(back));
    if (std::fabs(difference) < 1e-9) {
      return count;
    }
  }
  return 10;
}

}  // namespace testing_support
