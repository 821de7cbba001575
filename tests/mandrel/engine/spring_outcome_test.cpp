// The one call per spring against what the program prints for the same
// springs: the mandrel, the spring a mandrel winds, the range, the stock
// sizes and a trial's correction, with the reasons that go with them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "case_name.hpp"
#include "engine/materials.hpp"
#include "engine/spring_outcome.hpp"

namespace {

using mandrel::Reason;
using mandrel::SpringRequest;

// Builds spring requests, passes them to mandrel_outcome and winding_outcome, and compares the
// structures that come back with stored figures. The two helpers make the requests: chart_spring
// names a wire type and no material, music_spring adds a material found by its key, and that
// difference decides whether a range is expected. Nearly all figures are compared with EXPECT_EQ,
// so a change in the order of the arithmetic that moves the last digit fails a test; only a
// trial's correction under a material has a tolerance.
SpringRequest chart_spring(mandrel::WireType wire_type, double wire, double inside) {
  SpringRequest request;
  request.wire_type = wire_type;
  request.wire_diameter = wire;
  request.value = inside;
  return request;
}

// The material is the one difference from chart_spring's request: 0.04 and 0.203 give 0.17987 in
// by the chart and 0.18015 in with it.
SpringRequest music_spring(double wire, double inside) {
  SpringRequest request = chart_spring(mandrel::WireType::music_wire, wire, inside);
  request.material = mandrel::find_material(nullptr, "music").material;
  return request;
}

struct MandrelCase {
  const char* name;
  SpringRequest request;
  Reason failure;
  double mandrel;  // as a batch writes it, in full
  // Mean diameter over wire, (inside + wire) / wire: (0.203 + 0.04) / 0.04 = 6.075.
  double index;
  bool off_the_chart;
  // A note and not a failure: the outcome still succeeds and gives the negative diameter.
  bool not_positive;
};

class Mandrels : public ::testing::TestWithParam<MandrelCase> {};

TEST_P(Mandrels, AreThoseThePrintedResultsGive) {
  const MandrelCase& c = GetParam();
  const mandrel::MandrelOutcome outcome = mandrel::mandrel_outcome(c.request);
  EXPECT_EQ(outcome.failure, c.failure);
  // The figures of a failed outcome are not looked at, so the zeros in the failing cases are
  // placeholders.
  if (c.failure != Reason::none) {
    return;
  }
  EXPECT_EQ(outcome.result.mandrel_diameter, c.mandrel);
  EXPECT_EQ(outcome.result.spring_index, c.index);
  EXPECT_EQ(outcome.notes.has(Reason::off_the_chart), c.off_the_chart);
  EXPECT_EQ(outcome.notes.has(Reason::not_positive), c.not_positive);
  // A range comes only with a material, so the request itself says what to expect.
  EXPECT_EQ(outcome.has_range, c.request.material != nullptr);
}

// With a material, a mean diameter of -0.1 + 0.04 = -0.06 is refused, as the model has no coil for
// one below zero. The chart's line still gives no_inside a figure, and two notes mark it.
INSTANTIATE_TEST_SUITE_P(
    Springs, Mandrels,
    ::testing::Values(MandrelCase{"defaults", chart_spring(mandrel::WireType::music_wire, 0.04, 0.203), Reason::none,
                                  0.17987011790000001, 6.075, false, false},
                      MandrelCase{"index_11", chart_spring(mandrel::WireType::music_wire, 0.1, 1), Reason::none,
                                  0.8279248000000001, 11, false, false},
                      MandrelCase{"bronze", chart_spring(mandrel::WireType::phosphor_bronze, 0.05, 0.5), Reason::none,
                                  0.42531330000000006, 11, false, false},
                      MandrelCase{"no_inside", chart_spring(mandrel::WireType::music_wire, 0.04, 0), Reason::none,
                                  -0.0012828800000000001, 1, true, true},
                      MandrelCase{"zero_wire", chart_spring(mandrel::WireType::music_wire, 0, 0.2), Reason::zero_wire,
                                  0, 0, false, false},
                      MandrelCase{"music_by_the_model", music_spring(0.04, 0.203), Reason::none, 0.18014746423470024,
                                  6.075, false, false},
                      MandrelCase{"model_needs_positive", music_spring(0.04, -0.1), Reason::model_needs_positive, 0, 0,
                                  false, false}),
    testing_support::case_name);

TEST(MandrelOutcome, HasTheRangeAndTheStockSizesThePrintedLinesShow) {
  SpringRequest request = music_spring(0.04, 0.203);
  request.stock_parts = 64;
  const mandrel::MandrelOutcome outcome = mandrel::mandrel_outcome(request);
  // Stronger wire springs back further and needs the smaller mandrel, so this bound is the lower
  // one.
  EXPECT_EQ(outcome.range.stronger, 0.1791201976176448);
  EXPECT_EQ(outcome.range.weaker, 0.18118480446138566);
  ASSERT_TRUE(outcome.has_stock);
  // The mandrel is 0.18015 in and 0.18015 x 64 = 11.53, so it lies between parts 11 and 12.
  EXPECT_EQ(outcome.stock.around.below, 11);  // 11/64 in
  EXPECT_EQ(outcome.stock.around.above, 12);  // 3/16 in
  // The springs the two stock sizes would wind, one under the 0.203 wanted and one over it.
  EXPECT_EQ(outcome.stock.below.value, 0.1929627346043306);
  EXPECT_EQ(outcome.stock.above.value, 0.21198656093718962);
  EXPECT_TRUE(outcome.has_chart_mandrel);
  EXPECT_EQ(outcome.chart_mandrel_diameter, 0.17987011790000001);
}

// A trial that wound the spring wanted gives its own mandrel back; one
// that came off no larger than its mandrel, or far off, gives a reason.
TEST(MandrelOutcome, CorrectsByATrialOrSaysWhyNot) {
  SpringRequest request = chart_spring(mandrel::WireType::music_wire, 0.04, 0.203);
  request.has_trial = true;
  request.trial_mandrel_diameter = 0.1875;
  request.measured_diameter = 0.203;
  // A trial has a failure of its own, apart from the outcome's.
  EXPECT_EQ(mandrel::mandrel_outcome(request).trial.failure, Reason::none);
  EXPECT_EQ(mandrel::mandrel_outcome(request).trial.corrected.mandrel_diameter, 0.1875);
  request.measured_diameter = 0.18;
  EXPECT_EQ(mandrel::mandrel_outcome(request).trial.failure, Reason::trial_not_larger);
  request.measured_diameter = 2;
  EXPECT_EQ(mandrel::mandrel_outcome(request).trial.failure, Reason::trial_far_off);
  SpringRequest material = music_spring(0.04, 0.203);
  material.has_trial = true;
  material.trial_mandrel_diameter = 0.17;
  material.measured_diameter = 0.21;
  const mandrel::TrialCorrection trial = mandrel::mandrel_outcome(material).trial;
  EXPECT_EQ(trial.failure, Reason::none);
  // The trial opened to 0.21, past the 0.203 wanted, so the factor is above 1 and the corrected
  // mandrel is below the trial's 0.17.
  EXPECT_NEAR(trial.factor, 1.788815669, 1e-9);
  EXPECT_NEAR(trial.corrected.mandrel_diameter, 0.16503185, 1e-8);
}

// The request's value is now the mandrel's diameter, and the spring's value the inside diameter:
// the defaults case run backwards.
TEST(WindingOutcome, IsTheSpringTheReverseModePrints) {
  SpringRequest chart = chart_spring(mandrel::WireType::music_wire, 0.04, 0.1798701179);
  const mandrel::WindingOutcome back = mandrel::winding_outcome(chart);
  EXPECT_EQ(back.failure, Reason::none);
  EXPECT_EQ(back.spring.value, 0.20299999999999996);
  EXPECT_FALSE(back.has_range);
  // The chart's ratio falls as the index rises, so index times ratio has a peak, and no spring of
  // this wire has a coil that large.
  chart.value = 50;
  EXPECT_EQ(mandrel::winding_outcome(chart).failure, Reason::mandrel_too_large);
  // The value is still 50, so this also fixes the order of the checks: zero wire is reported
  // before a mandrel too large.
  chart.wire_diameter = 0;
  EXPECT_EQ(mandrel::winding_outcome(chart).failure, Reason::zero_wire_winds_nothing);
  const mandrel::WindingOutcome model = mandrel::winding_outcome(music_spring(0.04, 0.5));
  EXPECT_EQ(model.spring.value, 0.660299179811744);
  // On a given mandrel the stronger wire opens wider, so here it is the upper bound, the other way
  // round from the mandrel's range.
  EXPECT_EQ(model.range.stronger, 0.6706358443066811);
  EXPECT_EQ(model.range.weaker, 0.6502308605797102);
}

}  // namespace
