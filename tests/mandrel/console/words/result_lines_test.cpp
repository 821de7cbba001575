// A diameter is said to show above zero exactly when its result line does.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "words/result_lines.hpp"

namespace {

using mandrel::printed;
using mandrel::shows_positive;

// The rule as the line shows it: no sign, and a digit that is not 0.
bool line_shows_positive(double diameter) {
  const mandrel::PrintedDiameter shown = printed(diameter);
  return shown.text[0] != '-' && std::strpbrk(shown.text, "123456789") != nullptr;
}

TEST(ShownPositive, AgreesWithTheResultLine) {
  const double near_the_edge[] = {0.0005,
                                  std::nextafter(0.0005, 0.0),
                                  std::nextafter(0.0005, 1.0),
                                  0.0004999,
                                  0.0015,
                                  0.001,
                                  0.0,
                                  -0.0,
                                  -0.0005,
                                  1e-300,
                                  5e-324,
                                  0.828,
                                  DBL_MAX,
                                  -DBL_MAX};
  for (const double diameter : near_the_edge) {
    EXPECT_EQ(shows_positive(diameter), line_shows_positive(diameter)) << diameter;
  }
  std::mt19937_64 random(20261226);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::uniform_real_distribution<double> around(-0.002, 0.002);
  for (int i = 0; i < 20000; ++i) {
    const double diameter = around(random);
    ASSERT_EQ(shows_positive(diameter), line_shows_positive(diameter)) << diameter;
  }
  // A diameter that is no number is no diameter shown above zero.
  EXPECT_FALSE(shows_positive(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(shows_positive(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
