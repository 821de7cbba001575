// The working shown: after a result, the values the calculation used, a
// line each, so that a reader can check the result by hand.
#pragma once

#include "calculation.hpp"
#include "questions.hpp"

namespace mandrel {

// The mandrel for a spring: the values read, the mean diameter, the spring
// index, the ratio line, the ratio and the mandrel diameter.
void explain_mandrel(const Session& session, const Spring& spring, const Calculation& result);

// The spring a mandrel winds: the values read, the line, the mean diameter
// that solves its quadratic, the index, the ratio and the spring's
// diameter.
void explain_spring(const Session& session, const Spring& spring, double mandrel_diameter, const Winding& winding);

// A trial's correction: the measured point, the trial's line through it,
// and the corrected mandrel.
struct TrialWorking {
  double trial_mandrel_diameter;
  double measured_mean_diameter;
  RatioLine line;
  Calculation corrected;
};
void explain_trial(const Session& session, const Spring& spring, const TrialWorking& trial);

// A table's lines: each wire's ratio line and how a row is worked out.
void explain_table(SpringDiameter diameter);

}  // namespace mandrel
