// The doubles nearest to the powers of ten, rounded from the table's
// 126-bit rows: for every exponent the C library's correctly rounded
// reading of "1e<q>", but for the one tie, 10^23, which goes up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/wide_powers_of_ten.hpp"

namespace {

#if defined(__GLIBC__)

TEST(NearestDoubleOfPower, IsTheCorrectlyRoundedPowerForEveryExponent) {
  for (int q = -324; q <= 308; ++q) {
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", q);
    const double read = std::strtod(text, nullptr);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &read, sizeof bits);
    // 10^23 = 5^23 2^23 lies halfway between two doubles: strtod takes the
    // even one, below; the table's rounding goes up.
    const std::uint64_t expected = q == 23 ? bits + 1 : bits;
    EXPECT_EQ(console_io::detail::nearest_double_bits_of_power(q), expected) << q;
  }
}

#endif

}  // namespace
