/*
 * Compares the mandrel calculation with worked numbers for single springs, then checks its ratio
 * over a range of spring indexes and its result for a wire of no thickness. Each table row goes
 * through wire_type_of and calculate, and all three results are compared. The later tests call
 * calculate with a wire type directly.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>

#include "calculation.hpp"
#include "case_name.hpp"

namespace {

struct SpringCase {
  const char* name;
  std::int16_t wire_type_answer;
  double wire_diameter;
  double inside_diameter;
  double mean_diameter;
  double diameter_ratio;
  double mandrel_diameter;
};

// GoogleTest finds this by the type's namespace; without it a failing case would be printed as raw
// bytes.
void PrintTo(const SpringCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class Calculation : public ::testing::TestWithParam<SpringCase> {};

TEST_P(Calculation, FollowsTheRatioLine) {
  const SpringCase c = GetParam();
  const mandrel::Calculation result =
      mandrel::calculate(mandrel::wire_type_of(c.wire_type_answer), c.wire_diameter, c.inside_diameter);
  EXPECT_DOUBLE_EQ(result.mean_diameter, c.mean_diameter);
  EXPECT_NEAR(result.diameter_ratio, c.diameter_ratio, 1e-9);
  EXPECT_NEAR(result.mandrel_diameter, c.mandrel_diameter, 1e-9);
}

// Traced for "defaults": mean 0.203 + 0.04 = 0.243, index 0.243 / 0.04 = 6.075, mandrel 0.243 *
// 0.9048153 - 0.04 = 0.1798701179. Answer 7 must give the same numbers as answer 0.
INSTANTIATE_TEST_SUITE_P(
    Springs, Calculation,
    ::testing::Values(SpringCase{"defaults", 0, 0.04, 0.203, 0.243, 0.9048153, 0.1798701179},
                      SpringCase{"index_11", 0, 0.1, 1.0, 1.1, 0.843568, 0.8279248},
                      SpringCase{"index_11_small", 0, 0.025, 0.25, 0.275, 0.843568, 0.2069812},
                      SpringCase{"index_1", 0, 0.04, 0.0, 0.04, 0.967928, -0.00128288},
                      SpringCase{"negative_wire", 0, -0.04, 0.203, 0.163, 1.0310407, 0.2080596341},
                      SpringCase{"other_types_are_music_wire", 7, 0.04, 0.203, 0.243, 0.9048153, 0.1798701179},
                      SpringCase{"bronze_defaults", 1, 0.04, 0.203, 0.243, 0.918248025, 0.183134270},
                      SpringCase{"bronze_index_11", 1, 0.1, 1.0, 1.1, 0.864206, 0.8506266}),
    testing_support::case_name);

TEST(Calculation, PhosphorBronzeRatioIsAPositiveFactorBelowOne) {
  for (int half_index = 6; half_index <= 32; ++half_index) {
    // Halves from 3 to 16. With a wire of 1.0 and an inside diameter of index - 1, the mean
    // diameter equals the index.
    const double index = half_index / 2.0;
    const double ratio = mandrel::calculate(mandrel::WireType::phosphor_bronze, 1.0, index - 1.0).diameter_ratio;
    EXPECT_GT(ratio, 0.8) << index;
    EXPECT_LT(ratio, 1.0) << index;
    // It springs back less than music wire of the same index.
    EXPECT_GT(ratio, mandrel::calculate(mandrel::WireType::music_wire, 1.0, index - 1.0).diameter_ratio) << index;
  }
}

TEST(Calculation, WireDiameterZeroGivesNoFiniteResult) {
  // Here the index is 0.203 / 0, below it is 0 / 0; isfinite is false for infinity and NaN alike.
  EXPECT_FALSE(std::isfinite(mandrel::calculate(mandrel::WireType::music_wire, 0.0, 0.203).mandrel_diameter));
  EXPECT_FALSE(std::isfinite(mandrel::calculate(mandrel::WireType::phosphor_bronze, 0.0, 0.0).mandrel_diameter));
}

}  // namespace
