#include "trial.hpp"

#include <cmath>
#include <cstdlib>

#include "constants.hpp"
#include "explanation.hpp"

namespace mandrel {

namespace {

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

int run_trial(Session& session, const Spring& wanted, const PrintedDiameter& printed_mandrel) {
  const Answered answers[] = {ask_length(session, Value::trial_diameter, std::strtod(printed_mandrel.text, nullptr)),
                              ask_length(session, Value::measured_diameter, wanted.value)};
  note(session, answers);
  const double trial_mandrel = answers[0].value;
  const double measured = answers[1].value;
  const double wire = wanted.wire_diameter;
  if (!(inside_diameter_of(wanted.diameter, measured, wire) > trial_mandrel)) {
    report_no_result(session, trial_not_larger);
    return EXIT_FAILURE;
  }
  const double measured_mean = mean_diameter_of(wanted.diameter, measured, wire);
  const RatioLine line = line_through_trial(wanted.wire_type, wire, trial_mandrel, measured_mean);
  if (!ratio_inside_0_and_1(line)) {
    report_no_result(session, trial_ratio_off);
    return EXIT_FAILURE;
  }
  const double wanted_mean = mean_diameter_of(wanted.diameter, wanted.value, wire);
  Calculation corrected = calculate_for_mean(line, wire, wanted_mean);
  // The line through a trial that wound what was wanted gives the trial
  // mandrel back; said exactly, not to rounding.
  if (measured_mean == wanted_mean) {
    corrected.mandrel_diameter = trial_mandrel;
  }
  if (!std::isfinite(corrected.mandrel_diameter)) {
    report_no_result(session, out_of_range_message);
    return EXIT_FAILURE;
  }
  const PrintedDiameter shown = write_result(session, corrected_label, corrected.mandrel_diameter);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  warn_if_not_positive(shown);
  if (session.line.explain) {
    explain_trial(session, wanted, {trial_mandrel, measured_mean, line, corrected});
  }
  return EXIT_SUCCESS;
}

}  // namespace mandrel
