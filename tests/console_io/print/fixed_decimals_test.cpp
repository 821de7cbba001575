// The fixed-point decimals worked out in integer arithmetic against the
// definition: the count against printing and reading back every trial text,
// the digits against the C formatter, on samples of every kind of value
// where the arithmetic could slip: random bits, short decimals at every
// decade, values next to the ties of rounding, values about 1e-9 from a
// short decimal, powers of two and the half-way points between doubles.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "double_bits.hpp"
#include "print/digit_grouping.hpp"
#include "print/fixed_decimals.hpp"
#include "trial_decimals.hpp"

namespace {

using console_io::detail::fixed_decimal_count;
using console_io::detail::write_fixed;
using testing_support::trial_decimal_count;

using testing_support::from_bits;

// Samples of each kind, both signs, finite only.
std::vector<double> sample_doubles() {
  std::mt19937_64 random(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::vector<double> values;
  const auto add = [&](double v) {
    if (std::isfinite(v)) {
      values.push_back(v);
      values.push_back(-v);
    }
  };
  for (int i = 0; i < 4000; ++i) {
    add(from_bits(random()));
  }
  // Short decimals at every decade from 1e-12 to 1e16, and their neighbours.
  std::uniform_int_distribution<int> digits(1, 999999);
  for (int decade = -18; decade <= 10; ++decade) {
    for (int i = 0; i < 150; ++i) {
      const double v = digits(random) * std::pow(10.0, decade);
      add(v);
      add(std::nextafter(v, 0.0));
      add(std::nextafter(v, HUGE_VAL));
    }
  }
  // Ties of rounding: k + 5 * 10^-(d+1), exactly halfway in decimal, and
  // the doubles next to them.
  std::uniform_int_distribution<std::int64_t> whole(0, 100000000);
  for (int d = 0; d <= 9; ++d) {
    for (int i = 0; i < 150; ++i) {
      const double tie = (static_cast<double>(whole(random)) * 10 + 5) / std::pow(10.0, d + 1);
      add(tie);
      add(std::nextafter(tie, 0.0));
      add(std::nextafter(tie, HUGE_VAL));
    }
  }
  // About 1e-9 from a short decimal: the edge of the tolerance.
  std::uniform_real_distribution<double> offset(0.5e-9, 1.5e-9);
  for (int i = 0; i < 2000; ++i) {
    const double base = digits(random) / std::pow(10.0, i % 7);
    add(base + offset(random));
    add(base - offset(random));
  }
  // Powers of two, their neighbours, and the half-way points between
  // doubles (an odd multiple of half a unit: a value with its last bit set).
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    add(power);
    add(std::nextafter(power, 0.0));
    add(std::nextafter(power, HUGE_VAL));
  }
  for (int i = 0; i < 2000; ++i) {
    add(from_bits((random() >> 12) | 1U | (static_cast<std::uint64_t>(1000 + i % 80) << 52)));
  }
  // Near 2^23 and 9e6, where the read-back stops being a division.
  for (int sixteenths = -32; sixteenths < 32; ++sixteenths) {
    add(8388608.0 + sixteenths / 16.0);
  }
  for (int i = 0; i < 2000; ++i) {
    add(9007199.254740992 + i * 1e-9);
  }
  return values;
}

// The arithmetic the library is built with: the native 128-bit integer,
// or the portable one in a build with CONSOLE_IO_PORTABLE_WIDE, which CI
// runs these tests in too.
struct Arithmetic {
  const char* name;
  std::int16_t (*double_count)(double);
  std::int16_t (*float_count)(float);
  std::size_t (*write)(double, int, char*, std::size_t);
  std::size_t (*write_fewest_double)(double, bool, char*, std::size_t, std::int16_t&);
  std::size_t (*write_fewest_float)(float, bool, char*, std::size_t, std::int16_t&);
};

const Arithmetic arithmetics[] = {{"built", fixed_decimal_count, fixed_decimal_count, write_fixed,
                                   console_io::detail::write_fewest_fixed, console_io::detail::write_fewest_fixed}};

TEST(FixedDecimals, CountMatchesPrintingAndReadingBack) {
  const std::vector<double> samples = sample_doubles();
  for (const Arithmetic& arithmetic : arithmetics) {
    for (const double v : samples) {
      ASSERT_EQ(arithmetic.double_count(v), trial_decimal_count(v)) << arithmetic.name << " " << std::hexfloat << v;
      const auto f = static_cast<float>(v);
      if (std::isfinite(f)) {
        ASSERT_EQ(arithmetic.float_count(f), trial_decimal_count(f)) << arithmetic.name << " " << std::hexfloat << f;
      }
    }
  }
}

TEST(FixedDecimals, DigitsMatchTheCFormatter) {
  const std::vector<double> samples = sample_doubles();
  for (const Arithmetic& arithmetic : arithmetics) {
    for (const double v : samples) {
      for (int decimals = 0; decimals <= console_io::detail::most_fixed_decimals; ++decimals) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
        char written[64];
        const std::size_t length = arithmetic.write(v, decimals, written, sizeof written);
        if (std::fabs(v) < 9223372036854775808.0) {
          ASSERT_EQ(std::string(written, length), expected)
              << arithmetic.name << " " << std::hexfloat << v << " " << decimals;
        } else {
          ASSERT_EQ(length, 0U) << arithmetic.name << " " << std::hexfloat << v;
        }
      }
    }
  }
}

// Counted and written at once: the count, and the C formatter's text with it.
TEST(FixedDecimals, FewestWrittenTogetherMatchCountAndFormatter) {
  const std::vector<double> samples = sample_doubles();
  for (const Arithmetic& arithmetic : arithmetics) {
    for (const double v : samples) {
      char expected[400];
      char written[64];
      std::int16_t decimals = -1;
      const std::size_t length = arithmetic.write_fewest_double(v, false, written, sizeof written, decimals);
      ASSERT_EQ(decimals, trial_decimal_count(v)) << arithmetic.name << " " << std::hexfloat << v;
      std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
      if (std::fabs(v) < 9223372036854775808.0) {
        ASSERT_EQ(std::string(written, length), expected) << arithmetic.name << " " << std::hexfloat << v;
      } else {
        ASSERT_EQ(length, 0U);
      }
      const auto f = static_cast<float>(v);
      if (std::isfinite(f)) {
        const std::size_t float_length = arithmetic.write_fewest_float(f, false, written, sizeof written, decimals);
        ASSERT_EQ(decimals, trial_decimal_count(f)) << arithmetic.name << " " << std::hexfloat << f;
        std::snprintf(expected, sizeof expected, "%.*f", decimals, static_cast<double>(f));
        if (std::fabs(f) < 9223372036854775808.0F) {
          ASSERT_EQ(std::string(written, float_length), expected) << arithmetic.name << " " << std::hexfloat << f;
        }
      }
    }
  }
}

// Grouped as they are written: the plain text with a "," before every
// three whole digits, as grouping the written text gives it; a buffer
// one byte short of the grouped text is refused.
TEST(FixedDecimals, FewestWrittenGroupedAreThePlainTextGrouped) {
  const std::vector<double> samples = sample_doubles();
  for (const double v : samples) {
    char plain[80];
    char grouped[80];
    std::int16_t decimals = -1;
    const std::size_t plain_length = console_io::detail::write_fewest_fixed(v, false, plain, sizeof plain, decimals);
    const std::size_t length = console_io::detail::write_fewest_fixed(v, true, grouped, sizeof grouped, decimals);
    if (plain_length == 0) {
      ASSERT_EQ(length, 0U) << std::hexfloat << v;
      continue;
    }
    const std::size_t point_and_decimals = decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0;
    const std::size_t expected_length =
        console_io::detail::group_digits(plain, plain_length, sizeof plain, plain_length - point_and_decimals);
    ASSERT_EQ(std::string(grouped, length), std::string(plain, expected_length)) << std::hexfloat << v;
    char short_of_it[80];
    ASSERT_EQ(console_io::detail::write_fewest_fixed(v, true, short_of_it, length, decimals), 0U) << std::hexfloat << v;
  }
}

TEST(FixedDecimals, WhatDoesNotFitIsLeftToTheCaller) {
  char text[8];
  EXPECT_EQ(write_fixed(1234.5, 3, text, sizeof text), 0U);  // "1234.500" needs 9 bytes
  EXPECT_EQ(write_fixed(1234.5, 2, text, sizeof text), 7U);
  EXPECT_STREQ(text, "1234.50");
  EXPECT_EQ(write_fixed(1.0, 19, text, sizeof text), 0U);
  EXPECT_EQ(write_fixed(HUGE_VAL, 1, text, sizeof text), 0U);
  EXPECT_EQ(write_fixed(std::nan(""), 1, text, sizeof text), 0U);
  EXPECT_EQ(write_fixed(-0.0, 2, text, sizeof text), 5U);
  EXPECT_STREQ(text, "-0.00");
}

}  // namespace
