// A double's exact digits, and those digits rounded to a number of
// significant digits, against the C formatter's "%.*e", which rounds the
// same exact value half to even.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <random>
#include <string>
#include <vector>

#include "double_bits.hpp"
#include "numbers/exact_decimal.hpp"

namespace {

using console_io::detail::ExactDecimal;
using console_io::detail::RoundedDecimal;

using testing_support::from_bits;

// Digits and exponent as "%.*e" writes them: "1.2345e-07" is 12345 and -11.
RoundedDecimal as_printed(double magnitude, int significant) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
  RoundedDecimal decimal;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') {
      decimal.digits = decimal.digits * 10 + static_cast<std::uint64_t>(*c - '0');
    }
  }
  decimal.exponent = static_cast<int>(std::strtol(c + 1, nullptr, 10)) - (significant - 1);
  return decimal;
}

std::vector<double> sample() {
  std::mt19937_64 random(20261226);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::vector<double> values = {DBL_TRUE_MIN, DBL_MIN, DBL_MAX,           0.5, 9.5, 0.95, 99.99, 0.125,
                                2.5e-7,       1e23,    9007199254740993.0};
  for (int i = 0; i < 3000; ++i) {
    const double v = std::fabs(from_bits(random()));
    if (std::isfinite(v) && v != 0) {
      values.push_back(v);
    }
  }
  for (int e = -1074; e <= 1023; e += 7) {
    values.push_back(std::ldexp(1.0, e));
  }
  // Ties: a few digits and a 5 after them, exact in binary.
  for (int i = 1; i < 2000; i += 2) {
    values.push_back(i / 8.0);
  }
  return values;
}

TEST(ExactDecimal, RoundsToSignificantDigitsAsC) {
  for (const double v : sample()) {
    for (const int significant : {1, 2, 3, 9, 11, 16, 17, 19}) {
      const RoundedDecimal ours = console_io::detail::rounded_to_significant(v, significant);
      const RoundedDecimal theirs = as_printed(v, significant);
      ASSERT_EQ(ours.digits, theirs.digits) << significant << " " << std::hexfloat << v;
      ASSERT_EQ(ours.exponent, theirs.exponent) << significant << " " << std::hexfloat << v;
    }
  }
  EXPECT_EQ(console_io::detail::rounded_to_significant(0.0, 5).digits, 0U);
}

// The digits themselves, whole: as many as the value has, the last not 0.
TEST(ExactDecimal, HoldsEveryDigitOfTheValue) {
  ExactDecimal smallest;
  console_io::detail::exact_decimal(DBL_TRUE_MIN, smallest);
  EXPECT_EQ(smallest.count, 751);  // 4.940...625e-324: 767 places after the point, 16 zeros first
  EXPECT_EQ(smallest.last_place, -1074);
  EXPECT_EQ(std::string(smallest.digits, 5), "49406");
  EXPECT_EQ(smallest.digits[smallest.count - 1], '5');
  ExactDecimal eighth;
  console_io::detail::exact_decimal(0.125, eighth);
  EXPECT_EQ(std::string(eighth.digits, static_cast<std::size_t>(eighth.count)), "125");
  EXPECT_EQ(eighth.last_place, -3);
  // Rounding that carries makes a new first digit.
  ExactDecimal nines;
  console_io::detail::exact_decimal(99.96875, nines);
  console_io::detail::round_to(nines, -1);
  EXPECT_EQ(std::string(nines.digits, static_cast<std::size_t>(nines.count)), "1000");
  EXPECT_EQ(nines.first_place(), 2);
}

}  // namespace
