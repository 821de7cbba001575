// Brenwick's spring winding mandrel diameter calculation: three questions,
// one answer. With a material, the wire type's question gives way to it and
// the springback model to the chart.
#include "modes/dialogue.hpp"

#include <cstdlib>

#include "engine/spring_outcome.hpp"
#include "modes/trial.hpp"
#include "questions/questions.hpp"
#include "words/explanation.hpp"
#include "words/note_lines.hpp"
#include "words/result_lines.hpp"
#include "words/spring_lines.hpp"
#include "words/stock_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

constexpr int wrong_value_status = 2;

int give_the_mandrel(Session& session, const SpringRequest& request, const SpringShape& shape) {
  const CommandLine& line = session.line;
  const MandrelOutcome outcome = mandrel_outcome(request);
  say_before_result(outcome.notes, outcome.spring.springback);
  if (outcome.failure != Reason::none) {
    report_no_result(session, message_of(outcome.failure));
    output_delivered();
    return EXIT_FAILURE;
  }
  const PrintedDiameter shown = write_result(session, result_label, outcome.result.mandrel_diameter);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  if (outcome.has_range) {
    write_strength_range(session, outcome.range);
  }
  say_result_notes(outcome.notes, outcome.result.spring_index);
  // With a trial the stock sizes are those of the corrected mandrel.
  if (outcome.has_stock && !line.trial) {
    write_stock_sizes(session, outcome.spring, outcome.stock);
  }
  if (line.explain) {
    explain_mandrel(session, outcome);
  }
  // The spring's numbers after all of the mandrel's lines, its working
  // too; with a trial, those of the corrected mandrel.
  if (line.trial) {
    return finished(run_trial(session, request, shown, shape));
  }
  return finished(line.spring ? give_spring_numbers(session, request, shape, outcome.result.mandrel_diameter)
                              : EXIT_SUCCESS);
}

}  // namespace

int run_dialogue(const CommandLine& line, const GivenValues& given) {
  if (line.spring && !has_spring_data(given)) {
    return finished(wrong_value_status);
  }
  const Value spring = spring_value(line.diameter);
  // Every question the run may ask, so that the screen is set up for any
  // left to ask (a value named twice is one question).
  const Value coils = line.spring ? Value::active_coils : spring;
  const Value free_length = line.spring ? Value::free_length : spring;
  const Value trial = line.trial ? Value::trial_diameter : spring;
  const Value measured = line.trial ? Value::measured_diameter : spring;
  Session session =
      open_session(line, given, {Value::wire_type, Value::wire_diameter, spring, coils, free_length, trial, measured});
  const SpringRequest request = ask_spring(session, spring);
  const SpringShape shape = line.spring ? ask_spring_shape(session, request) : SpringShape{};
  return give_the_mandrel(session, request, shape);
}

}  // namespace mandrel
