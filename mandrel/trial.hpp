// A trial winding's correction: after the result, the trial mandrel and
// the diameter the spring wound on it came off with, asked or given, and
// the mandrel that winds the spring wanted on this coil of wire.
#pragma once

#include "calculation.hpp"
#include "questions.hpp"
#include "result_lines.hpp"
#include "springback.hpp"

namespace mandrel {

// The trial's defaults are the mandrel just printed (as printed) and the
// diameter asked for. Returns 0 with the corrected diameter written (for
// a material after how this coil's springback compares with its table's),
// and the stock sizes for it when asked; 1 with a word and no correction
// when the measurement cannot mean a correction: a spring measured no
// larger than its mandrel, a line that puts the ratio outside 0 to 1 on
// the chart, or a spring so far off (see correction_holds).
int run_trial(Session& session, const Spring& wanted, const PrintedDiameter& printed_mandrel);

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

}  // namespace mandrel
