// The fewest decimals found the way they are defined: print the value with
// 0, 1, ..., 9 decimals (as "%.*f", or with another conversion letter of
// the C formatter's), read each text back, and take the first that comes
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
std::int16_t trial_decimal_count(Value value, char letter = 'f') {
  if (!std::isfinite(value)) {
    return 0;
  }
  char text[400];
  for (std::int16_t count = 0; count <= 9; ++count) {
    const auto v = static_cast<double>(value);
    switch (letter) {
      case 'e':
        std::snprintf(text, sizeof text, "%.*e", count, v);
        break;
      case 'E':
        std::snprintf(text, sizeof text, "%.*E", count, v);
        break;
      case 'g':
        std::snprintf(text, sizeof text, "%.*g", count, v);
        break;
      case 'G':
        std::snprintf(text, sizeof text, "%.*G", count, v);
        break;
      default:
        std::snprintf(text, sizeof text, "%.*f", count, v);
        break;
    }
    const double back = std::strtod(text, nullptr);
    const double difference = static_cast<double>(value) - static_cast<double>(static_cast<Value>(back));
    if (std::fabs(difference) < 1e-9) {
      return count;
    }
  }
  return 10;
}

}  // namespace testing_support
