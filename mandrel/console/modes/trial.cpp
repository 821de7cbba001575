/*
 * Corrects a mandrel from a trial winding: takes the trial mandrel and the diameter measured on
 * its spring, calculates again with both, and writes the corrected mandrel. The status goes back
 * to the caller, which passes it to finished.
 */
#include "modes/trial.hpp"

#include <cstdio>
#include <cstdlib>

#include "questions/questions.hpp"
#include "words/explanation.hpp"
#include "words/spring_lines.hpp"
#include "words/stock_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

int run_trial(Session& session, const SpringRequest& wanted, const PrintedDiameter& printed_mandrel,
              const SpringShape& shape) {
  // The mandrel is read back from its printed text, so the question starts from the number the
  // user saw. Braces evaluate left to right, which keeps the trial question before the measured
  // one.
  const Answered answers[] = {ask_length(session, Value::trial_diameter, std::strtod(printed_mandrel.text, nullptr)),
                              ask_length(session, Value::measured_diameter, wanted.value)};
  note(session, answers);
  // A copy takes the trial's values; wanted stays as it was for the stock sizes and spring numbers
  // below.
  SpringRequest request = wanted;
  request.has_trial = true;
  request.trial_mandrel_diameter = answers[0].value;
  request.measured_diameter = answers[1].value;
  const MandrelOutcome outcome = mandrel_outcome(request);
  const TrialCorrection& trial = outcome.trial;
  // The caller has already returned if the uncorrected mandrel failed, so the trial's own failure
  // is tested here.
  if (trial.failure != Reason::none) {
    report_no_result(session, message_of(trial.failure));
    return EXIT_FAILURE;
  }
  if (wanted.material != nullptr) {
    if (session.answered) {
      std::fputc('\n', stdout);
      // Cleared to record that the empty line after the answers is already written.
      session.answered = false;
    }
    std::printf(springback_format, trial.factor);
  }
  write_result(session, corrected_label, trial.corrected.mandrel_diameter);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  say_result_notes(trial.notes, trial.corrected.spring_index);
  if (session.line.stock) {
    write_stock_sizes(session, {trial.springback, wanted.wire_diameter, wanted.diameter, wanted.value}, trial.stock);
  }
  if (session.line.explain) {
    explain_trial(session, outcome);
  }
  // The spring's numbers are those of the corrected mandrel's winding.
  return session.line.spring ? give_spring_numbers(session, wanted, shape, trial.corrected.mandrel_diameter)
                             : EXIT_SUCCESS;
}

}  // namespace mandrel
