#include "trial_correction.hpp"

#include <cmath>

namespace mandrel {

namespace {

int sign_of(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

}  // namespace

bool correction_holds(const TrialOutcome& outcome) {
  const double measured_index = outcome.measured_mean_diameter / outcome.wire_diameter;
  if (!(measured_index >= least_trial_index && measured_index <= most_trial_index)) {
    return false;
  }
  if (!(outcome.factor >= least_springback_factor && outcome.factor <= most_springback_factor)) {
    return false;
  }
  if (!std::isfinite(outcome.corrected_mandrel_diameter)) {
    return false;
  }
  return sign_of(outcome.corrected_mandrel_diameter - outcome.trial_mandrel_diameter) ==
         sign_of(outcome.wanted_mean_diameter - outcome.measured_mean_diameter);
}

}  // namespace mandrel
