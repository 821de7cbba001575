// A double from its 64 bits, for the tests that sample bit patterns.
#pragma once

#include <cstdint>
#include <cstring>

namespace testing_support {

inline double from_bits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace testing_support
