// ndp's trials for the exponent forms, which take the value rounded to the
// form's significant digits without writing its text, against printing each
// trial with the C formatter and reading it back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <random>
#include <vector>

#include "double_bits.hpp"
#include "print/ndp.hpp"
#include "trial_decimals.hpp"

namespace {

using testing_support::from_bits;

// Where a rounding to 1 to 11 significant digits could slip: random bits,
// short decimals at every decade and their neighbours, decimals halfway
// between two of fewer digits, and the powers of two; both signs.
std::vector<double> sample() {
  std::mt19937_64 random(20261226);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::vector<double> values;
  const auto add = [&](double v) {
    if (std::isfinite(v)) {
      values.push_back(v);
      values.push_back(-v);
    }
  };
  for (int i = 0; i < 3000; ++i) {
    add(from_bits(random()));
  }
  std::uniform_int_distribution<std::int64_t> digits(1, 99999999999);
  for (int decade = -320; decade <= 300; decade += 7) {
    for (int i = 0; i < 12; ++i) {
      const double v = static_cast<double>(digits(random)) * std::pow(10.0, decade);
      add(v);
      add(std::nextafter(v, 0.0));
      add(std::nextafter(v, HUGE_VAL));
    }
  }
  for (int significant = 1; significant <= 10; ++significant) {
    std::uniform_int_distribution<std::int64_t> kept(1, static_cast<std::int64_t>(std::pow(10.0, significant)) - 1);
    for (int i = 0; i < 200; ++i) {
      const double tie = (static_cast<double>(kept(random)) * 10 + 5) * std::pow(10.0, i % 40 - 20);
      add(tie);
      add(std::nextafter(tie, 0.0));
      add(std::nextafter(tie, HUGE_VAL));
    }
  }
  for (int e = -1074; e <= 1023; e += 3) {
    add(std::ldexp(1.0, e));
  }
  add(1.7976931348623157e308);
  add(9.5);
  add(0.95);
  add(99.99);
  return values;
}

TEST(NdpTrials, ExponentFormsMatchPrintingAndReadingBack) {
  for (const char letter : {'e', 'E', 'g', 'G'}) {
    for (const double v : sample()) {
      ASSERT_EQ(console_io::detail::decimal_count(v, letter), testing_support::trial_decimal_count(v, letter))
          << letter << " " << std::hexfloat << v;
      const auto f = static_cast<float>(v);
      if (std::isfinite(f)) {
        ASSERT_EQ(console_io::detail::decimal_count(f, letter), testing_support::trial_decimal_count(f, letter))
            << letter << " " << std::hexfloat << f;
      }
    }
  }
}

}  // namespace
