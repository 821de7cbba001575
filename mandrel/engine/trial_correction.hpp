// A trial winding's correction: a mandrel was wound and the spring that
// came off it measured; the mandrel that winds the spring wanted on this
// coil of wire follows, where the measurement can mean one.
#pragma once

#include "reasons.hpp"
#include "springback.hpp"

namespace mandrel {

// A trial's measurement means something only this near what was expected:
// beyond these, the spring was wound or measured otherwise than the run
// supposes. The factor is the trial's springback over the table's (the
// model's strain, or the chart's slope).
inline constexpr double least_springback_factor = 0.25;
inline constexpr double most_springback_factor = 4;
inline constexpr double least_trial_index = 2;
inline constexpr double most_trial_index = 40;

// What a trial's correction must hold to be given: a measured index from 2
// to 40, a springback from 0.25 to 4 times the table's, and a correction
// that moves the right way: a smaller mandrel for a spring that came out
// larger than wanted, a larger one for a smaller spring, the same one for
// the spring wanted.
struct TrialOutcome {
  double trial_mandrel_diameter;
  double measured_mean_diameter;
  double wanted_mean_diameter;
  double wire_diameter;
  double factor;  // the trial's springback over the table's
  double corrected_mandrel_diameter;
};
bool correction_holds(const TrialOutcome& outcome);

// The chart's line through a trial, or the reason it is refused. The slope
// of the line through the measured point falls as the measurement grows
// only while the measured ratio is at least half the intercept (beyond, a
// larger spring would steepen it less): past that point the correction
// would turn back.
struct ChartTrial {
  RatioLine line;
  double factor;
  Reason refusal;
};
ChartTrial chart_trial(const Spring& wanted, double trial_mandrel, double measured_mean);

}  // namespace mandrel
