// The conversions of a double to the narrower slot types, defined for
// every double: the low bits of the whole number cut toward zero, and the
// nearest float.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "numbers/value_conversion.hpp"

namespace {

using console_io::detail::low_bits;
using console_io::detail::nearest_float;

TEST(LowBits, AreThoseOfTheWholeNumberCutTowardZero) {
  constexpr double two_to_64 = 18446744073709551616.0;
  struct Low {
    double value;
    std::uint64_t bits;
  };
  for (const Low& low :
       {Low{0, 0}, Low{41.9, 41}, Low{-41.9, 0ULL - 41}, Low{-0.5, 0}, Low{65537, 65537},
        Low{4294967296.0 + 7, 4294967296ULL + 7}, Low{two_to_64 + 4096, 4096}, Low{-(two_to_64 + 4096), 0ULL - 4096},
        Low{9223372036854775808.0, 9223372036854775808ULL}, Low{1e300, 0},
        Low{std::numeric_limits<double>::infinity(), 0}, Low{-std::numeric_limits<double>::infinity(), 0},
        Low{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    EXPECT_EQ(low_bits(low.value), low.bits) << low.value;
  }
}

TEST(NearestFloat, RoundsToNearestEvenAndOverflowsToInfinity) {
  const double one_and_half_ulp = 1.0 + std::ldexp(1.0, -24);  // halfway between 1 and the next float
  EXPECT_EQ(nearest_float(one_and_half_ulp), 1.0F);            // the tie goes to the even 1
  const double three_halves = 1.0 + 3 * std::ldexp(1.0, -24);  // halfway between the next two
  EXPECT_EQ(nearest_float(three_halves), 1.0F + 2 * std::ldexp(1.0F, -23));
  EXPECT_EQ(nearest_float(0.1), 0.1F);
  EXPECT_EQ(nearest_float(-0.1), -0.1F);
  EXPECT_EQ(nearest_float(static_cast<double>(FLT_MAX)), FLT_MAX);
  EXPECT_EQ(nearest_float(DBL_MAX), std::numeric_limits<float>::infinity());
  EXPECT_EQ(nearest_float(-DBL_MAX), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(nearest_float(1e-46), 0.0F);
  EXPECT_EQ(nearest_float(1.4e-45), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(std::isnan(nearest_float(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
