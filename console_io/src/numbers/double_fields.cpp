/*
 * Builds a double's bits by shifting m until its leading one is the hidden bit or e reaches -1074.
 */
#include "numbers/double_fields.hpp"

#include <cassert>
#include <limits>

namespace console_io::detail {

double double_of(std::uint64_t m, int e) {
  constexpr std::uint64_t hidden = std::uint64_t{1} << double_fraction_bits;
  if (m == 0) {
    return 0;
  }
  while (m >= 2 * hidden) {
    assert((m & 1U) == 0);
    m >>= 1;
    ++e;
  }
  while (m < hidden && e > lowest_double_exponent) {
    m <<= 1;
    --e;
  }
  // Tested only after the shifts: m = 1, e = 1000 is in range, ending with e = 948.
  if (e > 1023 - double_fraction_bits) {
    return std::numeric_limits<double>::infinity();
  }
  std::uint64_t bits = m;  // a subnormal: e is -1074 and m below 2^52
  if (m >= hidden) {
    // For 1.0, m = 2^52 and e = -52 give the biased exponent 1023.
    bits = (static_cast<std::uint64_t>(e + 1075) << double_fraction_bits) | (m - hidden);
  }
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace console_io::detail
