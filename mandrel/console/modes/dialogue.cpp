// Brenwick's spring winding mandrel diameter calculation: three questions,
// one answer. With a material, the wire type's question gives way to it and
// the springback model to the chart.
#include "modes/dialogue.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/calculation.hpp"
#include "engine/springback.hpp"
#include "modes/trial.hpp"
#include "questions/questions.hpp"
#include "words/explanation.hpp"
#include "words/result_lines.hpp"
#include "words/stock_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

int give_the_mandrel(Session& session, const Spring& spring) {
  const CommandLine& line = session.line;
  const Calculation result = mandrel_for(spring.springback, spring.wire_diameter, spring.diameter, spring.value);
  if (!std::isfinite(result.mandrel_diameter)) {
    report_no_result(session, no_mandrel_message(spring.springback, spring, result));
    output_delivered();
    return EXIT_FAILURE;
  }
  const PrintedDiameter shown = write_result(session, result_label, result.mandrel_diameter);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  if (spring.springback.material != nullptr) {
    write_strength_range(session, spring);
  } else {
    warn_if_off_the_chart(result.spring_index);
  }
  warn_if_not_positive(result.mandrel_diameter);
  // With a trial the stock sizes are those of the corrected mandrel.
  if (line.stock && !line.trial) {
    write_stock_sizes(session, spring, result.mandrel_diameter);
  }
  if (line.explain) {
    explain_mandrel(session, spring, result);
  }
  const int status = line.trial ? run_trial(session, spring, shown) : EXIT_SUCCESS;
  return finished(status);
}

}  // namespace

const char* no_mandrel_message(const Springback& springback, const Spring& spring, const Calculation& result) {
  if (spring.wire_diameter == 0) {
    return zero_wire_message;
  }
  const bool finite = std::isfinite(spring.wire_diameter) && std::isfinite(result.mean_diameter);
  if (springback.material != nullptr && finite && !(spring.wire_diameter > 0 && result.mean_diameter > 0)) {
    return model_needs_positive;
  }
  return out_of_range_message;
}

int run_dialogue(const CommandLine& line, const GivenValues& given) {
  const Value spring = spring_value(line.diameter);
  Session session = line.trial ? open_session(line, given,
                                              {Value::wire_type, Value::wire_diameter, spring, Value::trial_diameter,
                                               Value::measured_diameter})
                               : open_session(line, given, {Value::wire_type, Value::wire_diameter, spring});
  if (given.material != nullptr) {
    const Answered answers[] = {ask_length(session, Value::wire_diameter), ask_length(session, spring)};
    note(session, answers);  // said before anything of the result, which they explain
    const double wire_diameter = answers[0].value;
    const Springback springback = springback_of_run(session, wire_diameter);
    return give_the_mandrel(session, {springback, wire_diameter, line.diameter, answers[1].value});
  }
  const Answered answers[] = {ask_wire_type(session), ask_length(session, Value::wire_diameter),
                              ask_length(session, spring)};
  note(session, answers);
  const Springback springback = chart_springback(wire_type_answered(answers[0]));
  return give_the_mandrel(session, {springback, answers[1].value, line.diameter, answers[2].value});
}

}  // namespace mandrel
