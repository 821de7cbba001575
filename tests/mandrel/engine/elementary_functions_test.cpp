// The power and the arcsine the model works with, against the maths
// library's, over the ranges the model uses them in and beyond.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/elementary_functions.hpp"

namespace {

// How far apart two doubles are, in units of the last place of the second.
double ulps_apart(double value, double reference) {
  return std::fabs(value - reference) / (std::nextafter(std::fabs(reference), INFINITY) - std::fabs(reference));
}

// Within 2 |y ln x| + 4 units in the last place, the rounding of y ln x.
bool close_to_pow(double x, double y) {
  return ulps_apart(mandrel::power(x, y), std::pow(x, y)) <= 2 * std::fabs(y * std::log(x)) + 4;
}

TEST(Power, IsAsCloseAsTheRoundingOfItsExponent) {
  int far = 0;
  for (const double exponent : {-0.478, -0.263, -0.19, -0.145, -0.028, 0.064, 0.5, 2.0, -3.7}) {
    for (int i = 0; i < 1500; ++i) {
      const double x = 1e-6 * std::pow(1.0137, i);  // to 1e4
      far += close_to_pow(x, exponent) ? 0 : 1;
    }
  }
  EXPECT_EQ(far, 0);
  // A spring wire's strength: a few units in the last place.
  double worst = 0;
  for (int i = 0; i < 700; ++i) {
    const double x = 0.001 * std::pow(1.01, i);  // to 1
    worst = std::fmax(worst, ulps_apart(mandrel::power(x, -0.145), std::pow(x, -0.145)));
  }
  EXPECT_LE(worst, 8);
}

TEST(Power, ReachesTheEndsOfTheRange) {
  EXPECT_EQ(mandrel::power(0.1, 0), 1);
  EXPECT_EQ(mandrel::power(1, 7.5), 1);
  EXPECT_EQ(mandrel::power(2, 10), 1024);
  EXPECT_TRUE(close_to_pow(1e-300, 0.145));
  EXPECT_TRUE(close_to_pow(4.9e-324, 0.5));
  EXPECT_TRUE(close_to_pow(1.7e308, 0.25));
  EXPECT_EQ(mandrel::power(1e300, 2), INFINITY);
  EXPECT_EQ(mandrel::power(1e-300, 2), 0);
  for (const double x : std::initializer_list<double>{0.0, -1.0, INFINITY, NAN}) {
    EXPECT_TRUE(std::isnan(mandrel::power(x, 0.5))) << x;
  }
  EXPECT_TRUE(std::isnan(mandrel::power(2, NAN)));
}

TEST(Arcsine, IsWithinFourUnitsInTheLastPlace) {
  double worst = 0;
  for (int i = 1; i <= 100000; ++i) {
    const double x = i / 100000.0;
    worst = std::fmax(worst, ulps_apart(mandrel::arcsine(x), std::asin(x)));
  }
  for (int i = 0; i < 1290; ++i) {
    const double x = 1e-300 * std::pow(1.7, i);  // to 1e-3
    worst = std::fmax(worst, ulps_apart(mandrel::arcsine(x), std::asin(x)));
  }
  EXPECT_LE(worst, 4);
  EXPECT_EQ(mandrel::arcsine(0), 0);
  for (const double x : std::initializer_list<double>{-0.1, 1.0000000000000002, NAN}) {
    EXPECT_TRUE(std::isnan(mandrel::arcsine(x))) << x;
  }
}

}  // namespace
