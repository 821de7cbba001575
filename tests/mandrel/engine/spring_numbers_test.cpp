// The spring's own numbers: worked springs checked by hand (every end type,
// both unit systems, one over its allowable stress, one whose load would
// close it past solid, one that buckles), a textbook's worked example, the
// turns to wind against the wire's length, and the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "case_name.hpp"
#include "engine/spring_numbers.hpp"

namespace {

using mandrel::SpringEnds;
using mandrel::SpringFault;

// Music wire of 0.04 in: G 11.85 Mpsi, E 29.0 Mpsi (Shigley's Table 10-5,
// the band from 0.033 to 0.063 in), S(0.04) = 201 / 0.04^0.145 kpsi, 45 %
// allowed at solid; wound on the chart's 0.180 in mandrel.
const double music_strength_psi = 201e3 / std::pow(0.04, 0.145);
const mandrel::SpringWire music_0_04 = {11.85e6, 29.0e6, music_strength_psi, 0.45};

struct WorkedCase {
  const char* name;
  mandrel::SpringShape shape;
  mandrel::SpringWire wire;
  double mandrel;
  // Worked by hand from the formulas.
  double rate;
  double total_coils;
  double solid_height;
  double pitch;
  double turns;
  double solid_stress;
  bool over_allowable;
  bool buckles;
  bool past_solid;
  double loaded_length;  // 0 without a load, or past solid
};

class WorkedSprings : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedSprings, HaveTheNumbersWorkedByHand) {
  const WorkedCase& c = GetParam();
  const mandrel::SpringOutcome outcome = mandrel::spring_numbers(c.shape, c.wire, c.mandrel);
  ASSERT_EQ(outcome.fault, SpringFault::none);
  const mandrel::SpringNumbers& n = outcome.numbers;
  const auto near = [](double got, double want) { EXPECT_NEAR(got / want, 1, 1e-12) << got << " / " << want; };
  near(n.rate, c.rate);
  EXPECT_EQ(n.total_coils, c.total_coils);
  near(n.solid_height, c.solid_height);
  near(n.pitch, c.pitch);
  near(n.turns_to_wind, c.turns);
  near(n.solid_stress, c.solid_stress);
  EXPECT_EQ(n.over_allowable, c.over_allowable);
  EXPECT_EQ(n.buckles, c.buckles);
  EXPECT_EQ(n.load_past_solid, c.past_solid);
  if (c.loaded_length > 0) {
    near(n.loaded_length, c.loaded_length);
  }
}

constexpr double with_load = 2.0;  // lbf

INSTANTIATE_TEST_SUITE_P(Springs, WorkedSprings,
                         ::testing::Values(
                             // 8 active coils of 0.04 in wire at 0.243 in mean, 0.75 in free: the
                             // defaults' spring, each end type.
                             WorkedCase{"closed_and_ground",
                                        {0.04, 0.243, 8, 0.75, SpringEnds::closed_ground, true, with_load},
                                        music_0_04,
                                        0.18,
                                        33.0338749843455,
                                        10,
                                        0.4,
                                        0.08375,
                                        11.045454545454545,
                                        138028.93090425833,
                                        false,
                                        false,
                                        false,
                                        0.689456088607595},
                             WorkedCase{"closed",
                                        {0.04, 0.243, 8, 0.75, SpringEnds::closed, false, 0},
                                        music_0_04,
                                        0.18,
                                        33.0338749843455,
                                        10,
                                        0.44,
                                        0.07875,
                                        11.045454545454545,
                                        122254.1959437717,
                                        false,
                                        false,
                                        false,
                                        0},
                             // Fewer inactive coils: closer to solid at the same free length, so
                             // the stress at solid passes the 45 % allowed.
                             WorkedCase{"plain_and_ground",
                                        {0.04, 0.243, 8, 0.75, SpringEnds::plain_ground, false, 0},
                                        music_0_04,
                                        0.18,
                                        33.0338749843455,
                                        9,
                                        0.36,
                                        0.08333333333333333,
                                        9.94090909090909,
                                        153803.665864745,
                                        true,
                                        false,
                                        false,
                                        0},
                             WorkedCase{"plain",
                                        {0.04, 0.243, 8, 0.75, SpringEnds::plain, false, 0},
                                        music_0_04,
                                        0.18,
                                        33.0338749843455,
                                        8,
                                        0.36,
                                        0.08875,
                                        8.836363636363636,
                                        153803.665864745,
                                        true,
                                        false,
                                        false,
                                        0},
                             // Twice as long: it buckles (stable below 1.2318 in) and is far over
                             // its allowable stress at solid.
                             WorkedCase{"long_enough_to_buckle",
                                        {0.04, 0.243, 8, 1.5, SpringEnds::closed_ground, false, 0},
                                        music_0_04,
                                        0.18,
                                        33.0338749843455,
                                        10,
                                        0.4,
                                        0.1775,
                                        11.045454545454545,
                                        433805.21141338337,
                                        true,
                                        true,
                                        false,
                                        0},
                             // 20 lbf needs 0.605 in of a spring that has 0.35 in before solid.
                             WorkedCase{"loaded_past_solid",
                                        {0.04, 0.243, 8, 0.75, SpringEnds::closed_ground, true, 20},
                                        music_0_04,
                                        0.18,
                                        33.0338749843455,
                                        10,
                                        0.4,
                                        0.08375,
                                        11.045454545454545,
                                        138028.93090425833,
                                        false,
                                        false,
                                        true,
                                        0},
                             // In millimetres and newtons: 1 mm music wire at 10 mm, 6 coils, 30
                             // mm free, 10 N, on an 8.279 mm mandrel; G and E in MPa, S(d) too.
                             WorkedCase{
                                 "in_millimetres",
                                 {1, 10, 6, 30, SpringEnds::closed_ground, true, 10},
                                 {11.85 * 6894.757, 29.0 * 6894.757, 201 / std::pow(1 / 25.4, 0.145) * 6.894757, 0.45},
                                 8.279,
                                 1.7021431343749998,
                                 8,
                                 8,
                                 4.666666666666667,
                                 8.621618708912598,
                                 1082.44649585124,
                                 true,
                                 false,
                                 false,
                                 24.12505341175562}),
                         testing_support::case_name);

// Shigley's Example 10-1: No. 16 music wire (0.037 in), 7/16 in outside,
// squared and ground ends, 12.5 total coils. The book's K_B is 1.124 and
// its solid length 0.462 in; its rate, d^4 G / (8 D^3 Na), 4.12 lbf/in.
TEST(SpringNumbers, AgreeWithTheTextbooksExample) {
  const mandrel::SpringShape shape{0.037, 0.4375 - 0.037, 10.5, 1.0, SpringEnds::closed_ground, false, 0};
  const mandrel::SpringWire wire{11.85e6, 29.0e6, 201e3 / std::pow(0.037, 0.145), 0.45};
  const mandrel::SpringOutcome outcome = mandrel::spring_numbers(shape, wire, 0.35);
  ASSERT_EQ(outcome.fault, SpringFault::none);
  EXPECT_NEAR(outcome.numbers.spring_index, 10.82, 0.005);
  EXPECT_NEAR(outcome.numbers.bergstrasser, 1.124, 0.0005);
  EXPECT_NEAR(outcome.numbers.solid_height, 0.4625, 1e-12);
  EXPECT_EQ(outcome.numbers.total_coils, 12.5);
  EXPECT_NEAR(outcome.numbers.rate, 4.12, 0.005);
}

// The wire's length is kept as the coil springs back: the turns wound at
// the mandrel's coil make the free spring's coils.
TEST(SpringNumbers, TurnsToWindKeepTheWiresLength) {
  for (const double mandrel : {0.1, 0.18, 0.2}) {
    const mandrel::SpringShape shape{0.04, 0.243, 8, 0.75, SpringEnds::closed_ground, false, 0};
    const mandrel::SpringNumbers n = mandrel::spring_numbers(shape, music_0_04, mandrel).numbers;
    EXPECT_NEAR(3.14159265358979323846 * (mandrel + 0.04) * n.turns_to_wind, n.wire_length, 1e-12);
    EXPECT_GT(n.turns_to_wind, n.total_coils);  // the coil opens as it springs back
  }
}

TEST(SpringNumbers, RefuseWhatIsNoSpring) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    mandrel::SpringShape shape;
    mandrel::SpringWire wire;
    SpringFault fault;
  };
  const Case cases[] = {
      {{0.04, 0.243, 0.5, 0.75, SpringEnds::closed_ground, false, 0}, music_0_04, SpringFault::too_few_coils},
      {{0.04, 0.243, nan, 0.75, SpringEnds::closed_ground, false, 0}, music_0_04, SpringFault::too_few_coils},
      {{0.04, 0.243, 8, 0.4, SpringEnds::closed_ground, false, 0}, music_0_04, SpringFault::free_length_at_solid},
      {{0.04, 0.243, 8, nan, SpringEnds::closed_ground, false, 0}, music_0_04, SpringFault::free_length_at_solid},
      {{0.04, 0.243, 8, 0.75, SpringEnds::closed_ground, true, -2}, music_0_04, SpringFault::negative_load},
      {{0.04, 0.243, 8, 0.75, SpringEnds::closed_ground, true, nan}, music_0_04, SpringFault::negative_load},
      {{0.04, 0.243, 8, 1e308, SpringEnds::closed_ground, false, 0}, music_0_04, SpringFault::not_finite},
      // G above E (a shop's numbers the wrong way round): no buckling length.
      {{0.04, 0.243, 8, 0.75, SpringEnds::closed_ground, false, 0},
       {30e6, 11e6, music_strength_psi, 0.45},
       SpringFault::not_finite},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mandrel::spring_numbers(c.shape, c.wire, 0.18).fault, c.fault);
  }
}

}  // namespace
