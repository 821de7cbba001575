#include "modes/trial.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "words/explanation.hpp"
#include "words/stock_lines.hpp"
#include "words/texts.hpp"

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

// The chart's line through the trial, or the message that refuses it. The
// slope of the line through the measured point falls as the measurement
// grows only while the measured ratio is at least half the intercept
// (beyond, a larger spring would steepen it less): past that point the
// correction would turn back.
struct ChartTrial {
  RatioLine line;
  double factor;
  const char* refusal;
};
ChartTrial chart_trial(const Spring& wanted, double trial_mandrel, double measured_mean) {
  const double wire = wanted.wire_diameter;
  ChartTrial trial{line_through_trial(wanted.springback.wire_type, wire, trial_mandrel, measured_mean), 0, nullptr};
  if (!ratio_inside_0_and_1(trial.line)) {
    trial.refusal = trial_ratio_off;
    return trial;
  }
  trial.factor = trial.line.slope / wanted.springback.line.slope;
  const double measured_ratio = (trial_mandrel + wire) / measured_mean;
  if (!(measured_ratio >= trial.line.intercept / 2)) {
    trial.refusal = trial_far_off;
  }
  return trial;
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
  const double wanted_mean = mean_diameter_of(wanted.diameter, wanted.value, wire);
  TrialOutcome outcome = {trial_mandrel, measured_mean, wanted_mean, wire, 0, 0};
  Springback corrected_springback = wanted.springback;
  Calculation corrected{};
  if (wanted.springback.material == nullptr) {
    const ChartTrial trial = chart_trial(wanted, trial_mandrel, measured_mean);
    if (trial.refusal != nullptr) {
      report_no_result(session, trial.refusal);
      return EXIT_FAILURE;
    }
    corrected_springback.line = trial.line;
    outcome.factor = trial.factor;
  } else {
    const double strain = strain_of_winding(wire, trial_mandrel + wire, measured_mean);
    outcome.factor = strain / wanted.springback.wire.strain;
    corrected_springback = with_factor(wanted.springback, outcome.factor);
  }
  corrected = mandrel_for(corrected_springback, wire, SpringDiameter::mean, wanted_mean);
  // The trial that wound what was wanted gives its mandrel back; said
  // exactly, not to rounding.
  if (measured_mean == wanted_mean) {
    corrected.mandrel_diameter = trial_mandrel;
  }
  outcome.corrected_mandrel_diameter = corrected.mandrel_diameter;
  if (!correction_holds(outcome)) {
    report_no_result(session, std::isfinite(corrected.mandrel_diameter) || !std::isfinite(outcome.factor)
                                  ? trial_far_off
                                  : out_of_range_message);
    return EXIT_FAILURE;
  }
  if (wanted.springback.material != nullptr) {
    if (session.answered) {
      std::fputc('\n', stdout);
      session.answered = false;
    }
    std::printf(springback_format, outcome.factor);
  }
  write_result(session, corrected_label, corrected.mandrel_diameter);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  warn_if_not_positive(corrected.mandrel_diameter);
  const Spring corrected_spring = {corrected_springback, wire, wanted.diameter, wanted.value};
  if (session.line.stock) {
    write_stock_sizes(session, corrected_spring, corrected.mandrel_diameter);
  }
  if (session.line.explain) {
    explain_trial(session, wanted, {trial_mandrel, measured_mean, corrected_springback, corrected});
  }
  return EXIT_SUCCESS;
}

}  // namespace mandrel
