// The shortest text that reads back, against its definition: the first of
// "%.0f" to "%.20f", then of "%.1g" to "%.17g", that the C library reads
// back as the value. On the doubles where the digits could slip: every
// power of two and its neighbours (their gap below is half the one above),
// the smallest subnormals, random bits, and the short decimals and
// results that data files hold.
#include <gtest/gtest.h>

#include <console_io/console_io.hpp>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "double_bits.hpp"
#include "numbers/shortest_decimal.hpp"
#include "shortest_digits.hpp"

namespace {

std::string by_trying(double value) {
  char text[64];
  if (value > -1e17 && value < 1e17) {
    for (int decimals = 0; decimals <= 20; ++decimals) {
      std::snprintf(text, sizeof text, "%.*f", decimals, value);
      if (std::strtod(text, nullptr) == value) {
        return text;
      }
    }
  }
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) {
      break;
    }
  }
  return text;
}

std::string shortest(double value) {
  char text[32];
  EXPECT_GT(console_io::shortest_into(text, sizeof text, value), 0U) << value;
  return text;
}

using testing_support::from_bits;

TEST(ShortestText, WritesTheFormsOfDataFiles) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {10, "10"},
      {0.8279248000000001, "0.8279248000000001"},
      {3.5909199999999997, "3.5909199999999997"},
      {-0.0125, "-0.0125"},
      {1e-20, "0.00000000000000000001"},  // twenty decimals: still fixed
      {1.5e-20, "1.5e-20"},               // twenty-one: the exponent form
      {1e-12, "0.000000000001"},
      {99999999999999984.0, "99999999999999984"},  // below 1e17: the whole number
      {1e17, "1e+17"},
      {1.5e20, "1.5e+20"},
      {9007199254740993.0, "9007199254740992"},
      {DBL_MAX, "1.7976931348623157e+308"},
      {DBL_MIN, "2.2250738585072014e-308"},
      {5e-324, "5e-324"},
      {std::ldexp(1.0, -569), "5.17526350329881e-172"},  // a power of two that needs no 17th digit
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shortest(c.value), c.text) << c.text;
  }
}

TEST(ShortestText, IsTheFirstTrialThatReadsBack) {
  int checked = 0;
  const auto check = [&](double value) {
    if (std::isfinite(value)) {
      ASSERT_EQ(shortest(value), by_trying(value)) << std::hexfloat << value;
      ASSERT_EQ(shortest(-value), by_trying(-value)) << std::hexfloat << value;
      ++checked;
    }
  };
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    check(power);
    check(std::nextafter(power, 0.0));
    check(std::nextafter(power, DBL_MAX));
  }
  for (std::uint64_t bits = 1; bits < 5000; ++bits) {
    check(from_bits(bits));
  }
  std::mt19937_64 random(20261226);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  for (int i = 0; i < 20000; ++i) {
    check(from_bits(random()));
  }
  std::uniform_real_distribution<double> spread(0, 20);
  for (int i = 0; i < 5000; ++i) {
    const double v = spread(random);
    check(v);
    check(std::round(v * 1000) / 1000);
    check(v * 1e-9);
    check(v * 1e15);
  }
  EXPECT_GT(checked, 40000);
}

TEST(ShortestText, SaysWhenItDoesNotFit) {
  char text[8] = "x";
  EXPECT_EQ(console_io::shortest_into(text, sizeof text, 0.125), 5U);
  EXPECT_STREQ(text, "0.125");
  EXPECT_EQ(console_io::shortest_into(text, sizeof text, 3.5909199999999997), 0U);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(console_io::shortest_into(text, 0, 1.0), 0U);
  char longest[26];
  EXPECT_EQ(console_io::shortest_into(longest, sizeof longest, -2.2250738585072014e-308), 24U);
}

TEST(ShortestDecimal, KnowsWhenItsDigitsAreNotTheNearest) {
  // Of the few powers of two whose 16 shortest digits are not the nearest
  // 16, one: "%.16g" would not read back.
  int found = 0;
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    const console_io::detail::ShortestDecimal decimal = console_io::detail::shortest_decimal(power);
    if (!decimal.nearest) {
      char text[32];
      std::snprintf(text, sizeof text, "%.16g", power);
      EXPECT_NE(std::strtod(text, nullptr), power) << e;
      ++found;
    }
  }
  EXPECT_GT(found, 0);
}

// The shortest digits against std::to_chars' shortest exponent form, which
// takes of the shortest the nearest: the same digits wherever the library's
// are the nearest, and the same count where they are not.
TEST(ShortestDecimal, AreThoseOfToChars) {
  std::mt19937_64 random(20261226);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::vector<double> values;
  values.reserve(100000 + 2098 + 5000);
  for (int i = 0; i < 100000; ++i) {
    values.push_back(std::fabs(from_bits(random())));
  }
  for (int e = -1074; e <= 1023; ++e) {
    values.push_back(std::ldexp(1.0, e));
  }
  for (std::uint64_t bits = 1; bits < 5000; ++bits) {
    values.push_back(from_bits(bits));
  }
  for (const double v : values) {
    if (!std::isfinite(v) || v == 0) {
      continue;
    }
    const testing_support::ShortestDigits theirs = testing_support::shortest_by_to_chars(v);
    const console_io::detail::ShortestDecimal ours = console_io::detail::shortest_decimal(v);
    if (ours.nearest) {
      ASSERT_EQ(ours.digits, theirs.digits) << std::hexfloat << v;
      ASSERT_EQ(ours.exponent, theirs.exponent) << std::hexfloat << v;
    } else {
      ASSERT_EQ(testing_support::digit_count_of(ours.digits), theirs.count) << std::hexfloat << v;
    }
  }
}

}  // namespace
