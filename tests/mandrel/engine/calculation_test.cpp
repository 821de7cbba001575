#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>

#include "case_name.hpp"
#include "engine/calculation.hpp"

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

class Calculation : public ::testing::TestWithParam<SpringCase> {};

TEST_P(Calculation, FollowsTheRatioLine) {
  const SpringCase c = GetParam();
  const mandrel::Calculation result =
      mandrel::calculate(mandrel::wire_type_of(c.wire_type_answer), c.wire_diameter, c.inside_diameter);
  EXPECT_DOUBLE_EQ(result.mean_diameter, c.mean_diameter);
  EXPECT_NEAR(result.diameter_ratio, c.diameter_ratio, 1e-9);
  EXPECT_NEAR(result.mandrel_diameter, c.mandrel_diameter, 1e-9);
}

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
    const double index = half_index / 2.0;
    const double ratio = mandrel::calculate(mandrel::WireType::phosphor_bronze, 1.0, index - 1.0).diameter_ratio;
    EXPECT_GT(ratio, 0.8) << index;
    EXPECT_LT(ratio, 1.0) << index;
    // It springs back less than music wire of the same index.
    EXPECT_GT(ratio, mandrel::calculate(mandrel::WireType::music_wire, 1.0, index - 1.0).diameter_ratio) << index;
  }
}

TEST(Calculation, WireDiameterZeroGivesNoFiniteResult) {
  EXPECT_FALSE(std::isfinite(mandrel::calculate(mandrel::WireType::music_wire, 0.0, 0.203).mandrel_diameter));
  EXPECT_FALSE(std::isfinite(mandrel::calculate(mandrel::WireType::phosphor_bronze, 0.0, 0.0).mandrel_diameter));
}

// The spring a mandrel winds is the inverse of the mandrel a spring needs,
// over a grid of wires and springs on both lines and off the chart.
TEST(SpringWoundOn, IsTheInverseOfTheCalculation) {
  for (const mandrel::WireType wire_type : {mandrel::WireType::music_wire, mandrel::WireType::phosphor_bronze}) {
    for (const double wire : {0.01, 0.025, 0.04, 0.1, 0.25, 1.0, 25.4}) {
      for (int index_tenths = 20; index_tenths <= 300; index_tenths += 7) {
        const double inside = wire * (index_tenths / 10.0 - 1);
        const double mandrel = mandrel::calculate(wire_type, wire, inside).mandrel_diameter;
        const mandrel::Winding winding = mandrel::spring_wound_on(wire_type, wire, mandrel);
        ASSERT_TRUE(winding.found) << wire << " " << index_tenths;
        EXPECT_NEAR(winding.inside_diameter, inside, 1e-12 * (inside + wire)) << wire << " " << index_tenths;
        EXPECT_NEAR(winding.spring_index, index_tenths / 10.0, 1e-9);
      }
    }
  }
}

TEST(SpringWoundOn, TheDefaultsMandrelWindsTheDefaultsSpring) {
  const mandrel::Winding winding = mandrel::spring_wound_on(mandrel::WireType::music_wire, 0.04, 0.1798701179);
  ASSERT_TRUE(winding.found);
  EXPECT_NEAR(winding.inside_diameter, 0.203, 1e-9);
}

// Above the largest coil the line gives (the index a / (-2b), about 39 for
// music wire) no spring is wound: the mandrel is too large for the wire.
TEST(SpringWoundOn, TooLargeAMandrelWindsNoSpring) {
  const double largest_index = 0.980364 / (2 * 0.012436);
  const double wire = 0.04;
  const double largest_mean = largest_index * wire;
  const double largest_mandrel = (0.980364 - 0.012436 * largest_index) * largest_mean - wire;
  EXPECT_TRUE(mandrel::spring_wound_on(mandrel::WireType::music_wire, wire, largest_mandrel * 0.999).found);
  EXPECT_FALSE(mandrel::spring_wound_on(mandrel::WireType::music_wire, wire, largest_mandrel * 1.001).found);
  EXPECT_FALSE(mandrel::spring_wound_on(mandrel::WireType::music_wire, 0.0, 0.18).found);
  EXPECT_FALSE(mandrel::spring_wound_on(mandrel::WireType::music_wire, wire, std::nan("")).found);
}

}  // namespace

namespace {

// An outside or a mean diameter names the same spring as the inside one
// two or one wire diameters below it.
TEST(CalculateFor, OutsideAndMeanDiametersGiveTheInsideDiametersResult) {
  for (const mandrel::WireType wire_type : {mandrel::WireType::music_wire, mandrel::WireType::phosphor_bronze}) {
    for (const double wire : {0.01, 0.04, 0.1, 1.0}) {
      for (const double inside : {0.05, 0.203, 1.0, 5.0}) {
        const double expected = mandrel::calculate(wire_type, wire, inside).mandrel_diameter;
        // The diameters given differ from inside + wire by their own rounding.
        const double rounding = 1e-14 * (inside + 2 * wire);
        EXPECT_NEAR(mandrel::calculate_for(wire_type, wire, mandrel::SpringDiameter::outside, inside + 2 * wire)
                        .mandrel_diameter,
                    expected, rounding);
        EXPECT_NEAR(
            mandrel::calculate_for(wire_type, wire, mandrel::SpringDiameter::mean, inside + wire).mandrel_diameter,
            expected, rounding);
        EXPECT_EQ(mandrel::calculate_for(wire_type, wire, mandrel::SpringDiameter::inside, inside).mandrel_diameter,
                  expected);
      }
    }
  }
  // The defaults of each diameter are one spring: 0.180 in.
  EXPECT_NEAR(mandrel::calculate_for(mandrel::WireType::music_wire, 0.04, mandrel::SpringDiameter::outside, 0.283)
                  .mandrel_diameter,
              0.1798701179, 1e-9);
  EXPECT_NEAR(mandrel::calculate_for(mandrel::WireType::music_wire, 0.04, mandrel::SpringDiameter::mean, 0.243)
                  .mandrel_diameter,
              0.1798701179, 1e-9);
}

// Music wire 0.1 in for 1 in, wound on 0.828 and measured at 1.05: the
// trial's ratio 0.928 / 1.15 at index 11.5 gives the slope, and the line
// the corrected mandrel, 0.795946.
TEST(LineThroughTrial, CorrectsTheMandrelFromTheMeasuredSpring) {
  const mandrel::RatioLine line = mandrel::line_through_trial(mandrel::WireType::music_wire, 0.1, 0.828, 1.15);
  EXPECT_EQ(line.intercept, 0.980364);
  EXPECT_NEAR(line.slope, (0.928 / 1.15 - 0.980364) / 11.5, 1e-15);
  const mandrel::Calculation corrected = mandrel::calculate_for_mean(line, 0.1, 1.1);
  EXPECT_NEAR(corrected.mandrel_diameter, 0.7959456, 1e-6);
  // The line goes through the measured point: that mandrel winds that spring.
  EXPECT_NEAR(mandrel::calculate_for_mean(line, 0.1, 1.15).mandrel_diameter, 0.828, 1e-12);
  EXPECT_NEAR(mandrel::spring_wound_on(line, 0.1, 0.828).mean_diameter, 1.15, 1e-12);
}

// A trial on the chart's own mandrel that came off as wanted gives the
// chart's line back.
TEST(LineThroughTrial, OfASpringAsWantedIsTheChartsLine) {
  for (const mandrel::WireType wire_type : {mandrel::WireType::music_wire, mandrel::WireType::phosphor_bronze}) {
    for (const double inside : {0.16, 0.203, 0.56}) {
      const mandrel::Calculation chart = mandrel::calculate(wire_type, 0.04, inside);
      const mandrel::RatioLine line =
          mandrel::line_through_trial(wire_type, 0.04, chart.mandrel_diameter, chart.mean_diameter);
      EXPECT_NEAR(line.slope, mandrel::ratio_line(wire_type).slope, 1e-15);
      EXPECT_EQ(line.intercept, mandrel::ratio_line(wire_type).intercept);
    }
  }
}

}  // namespace
