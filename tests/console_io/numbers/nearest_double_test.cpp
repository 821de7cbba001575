// The nearest double of a short decimal, from 126 bits of its power of
// ten, against the exact ratio: on random decimals of 1 to 19 digits over
// the whole range, on the decimals next to the halfway points between
// doubles (where it must leave the decision to the exact ratio), and at
// the ends of the range, subnormals and overflow among them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "numbers/exact_ratio.hpp"
#include "numbers/nearest_double.hpp"
#include "numbers/wide_powers_of_ten.hpp"

namespace {

using console_io::detail::BigInteger;
using console_io::detail::nearest_double_of_short;

double exact(std::uint64_t digits, int exponent) {
  BigInteger top(digits);
  BigInteger bottom(1);
  if (exponent >= 0) {
    top.multiply_by_power_of_ten(exponent);
  } else {
    bottom.multiply_by_power_of_ten(-exponent);
  }
  return console_io::detail::nearest_ratio(top, bottom, false);
}

struct Tally {
  int settled = 0;
  int left = 0;
};

void check(std::uint64_t digits, int exponent, Tally& tally) {
  double value = -1;
  if (!nearest_double_of_short(digits, exponent, value)) {
    ++tally.left;
    return;
  }
  ++tally.settled;
  const double want = exact(digits, exponent);
  // Bit for bit: the zero of the sign and the infinities too.
  std::uint64_t got_bits = 0;
  std::uint64_t want_bits = 0;
  std::memcpy(&got_bits, &value, sizeof value);
  std::memcpy(&want_bits, &want, sizeof want);
  ASSERT_EQ(got_bits, want_bits) << digits << "e" << exponent;
}

TEST(NearestDouble, IsTheExactRatiosWhereItSettlesIt) {
  std::mt19937_64 random(20261226);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  Tally tally;
  for (int i = 0; i < 20000; ++i) {
    const int count = 1 + static_cast<int>(random() % 19);
    std::uint64_t limit = 1;
    for (int d = 0; d < count; ++d) {
      limit *= 10;
    }
    const std::uint64_t digits = 1 + random() % (limit - 1);
    const int exponent = console_io::detail::lowest_wide_power +
                         static_cast<int>(random() % (console_io::detail::highest_wide_power -
                                                      console_io::detail::lowest_wide_power + 1));
    check(digits, exponent, tally);
  }
  EXPECT_GT(tally.settled, 19900);
}

TEST(NearestDouble, LeavesTheHalfwayPointsToTheExactRatio) {
  // The halfway points between the doubles 2^52 + n and 2^52 + n + 1, a
  // unit apart: (2^53 + 2n + 1) * 5 / 10, and their neighbours a tenth of
  // a unit away.
  Tally tally;
  for (std::uint64_t odd = 1; odd < 4000; odd += 2) {
    const std::uint64_t halfway_times_two = (std::uint64_t{1} << 53) + odd;
    check(halfway_times_two * 5, -1, tally);
    check(halfway_times_two * 5 + 1, -1, tally);
    check(halfway_times_two * 5 - 1, -1, tally);
  }
  EXPECT_GT(tally.left, 1000);  // the halfway points themselves
  EXPECT_GT(tally.settled, 3000);
}

TEST(NearestDouble, HoldsAtTheEndsOfTheRange) {
  Tally tally;
  for (std::uint64_t digits :
       {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, std::uint64_t{5}, std::uint64_t{49},
        std::uint64_t{24703282292062327}, std::uint64_t{17976931348623157}, std::uint64_t{17976931348623159},
        std::uint64_t{22250738585072011}, std::uint64_t{9999999999999999999U}}) {
    for (int exponent = -342; exponent <= -300; ++exponent) {
      check(digits, exponent, tally);
    }
    for (int exponent = 280; exponent <= 324; ++exponent) {
      check(digits, exponent, tally);
    }
  }
  double value = 0;
  EXPECT_TRUE(nearest_double_of_short(1, 309, value));
  EXPECT_TRUE(std::isinf(value));
  EXPECT_TRUE(nearest_double_of_short(1, -342, value));
  EXPECT_EQ(value, 0.0);
  EXPECT_FALSE(nearest_double_of_short(1, -343, value));  // beyond the table: the exact ratio's
  EXPECT_GT(tally.settled, 800);
}

}  // namespace
