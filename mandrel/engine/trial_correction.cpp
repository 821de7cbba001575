/*
 * Judges a trial winding in two stages: chart_trial puts a ratio line through the measured point
 * and may refuse it, and correction_holds tests a finished correction against its limits and its
 * direction.
 */
#include "trial_correction.hpp"

#include <cmath>

namespace mandrel {

namespace {

int sign_of(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// A line whose ratio stays a factor between 0 and 1 over the chart: the
// line is straight, so its ends decide.
bool ratio_inside_0_and_1(const RatioLine& line) {
  const auto inside = [&](double index) {
    const double ratio = line.intercept + line.slope * index;
    return ratio > 0 && ratio < 1;
  };
  return inside(chart_lowest_index) && inside(chart_highest_index);
}

}  // namespace

bool correction_holds(const TrialOutcome& outcome) {
  const double measured_index = outcome.measured_mean_diameter / outcome.wire_diameter;
  // Written as a negated range so that a NaN index, which fails both comparisons, is refused too;
  // the factor's test works the same way.
  if (!(measured_index >= least_trial_index && measured_index <= most_trial_index)) {
    return false;
  }
  if (!(outcome.factor >= least_springback_factor && outcome.factor <= most_springback_factor)) {
    return false;
  }
  // Infinity would pass the sign test below for a spring that came out too small, and NaN, whose
  // sign counts as 0, for one that came out as wanted.
  if (!std::isfinite(outcome.corrected_mandrel_diameter)) {
    return false;
  }
  // If a mandrel of 10 gave a mean of 12 where 11.5 was wanted, both differences must be negative,
  // so the corrected mandrel is below 10.
  return sign_of(outcome.corrected_mandrel_diameter - outcome.trial_mandrel_diameter) ==
         sign_of(outcome.wanted_mean_diameter - outcome.measured_mean_diameter);
}

ChartTrial chart_trial(const Spring& wanted, double trial_mandrel, double measured_mean) {
  const double wire = wanted.wire_diameter;
  ChartTrial trial{line_through_trial(wanted.springback.wire_type, wire, trial_mandrel, measured_mean), 0,
                   Reason::none};
  // A refusal here leaves the factor at 0; the later one keeps the computed factor.
  if (!ratio_inside_0_and_1(trial.line)) {
    trial.refusal = Reason::trial_ratio_off;
    return trial;
  }
  trial.factor = trial.line.slope / wanted.springback.line.slope;
  const double measured_ratio = (trial_mandrel + wire) / measured_mean;
  // With an intercept of 0.98 the ratio must reach 0.49: mandrel 9 and wire 1 pass at a measured
  // mean of 20 (0.5) but not at 21 (0.476).
  if (!(measured_ratio >= trial.line.intercept / 2)) {
    trial.refusal = Reason::trial_far_off;
  }
  return trial;
}

}  // namespace mandrel
