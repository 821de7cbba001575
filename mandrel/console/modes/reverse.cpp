#include "modes/reverse.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/calculation.hpp"
#include "engine/springback.hpp"
#include "questions/questions.hpp"
#include "words/explanation.hpp"
#include "words/result_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

int give_the_spring(Session& session, const Spring& asked, double mandrel_diameter) {
  const CommandLine& line = session.line;
  const Springback& springback = asked.springback;
  const double wire_diameter = asked.wire_diameter;
  const Winding winding = spring_on(springback, wire_diameter, mandrel_diameter);
  if (const char* message = no_spring_message(springback, wire_diameter, mandrel_diameter, winding);
      message != nullptr) {
    report_no_result(session, message);
    output_delivered();
    return EXIT_FAILURE;
  }
  const double value = winding.inside_diameter + wire_diameters_above_inside(line.diameter) * wire_diameter;
  write_result(session, session.units.spring_diameter[static_cast<int>(line.diameter)].text, value);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  const Spring spring = {springback, wire_diameter, line.diameter, value};
  if (springback.material != nullptr) {
    write_spring_range(session, spring, mandrel_diameter);
  } else {
    warn_if_off_the_chart(winding.spring_index, spring_root_rounding);
  }
  if (line.explain) {
    explain_spring(session, spring, mandrel_diameter, winding);
  }
  return finished(EXIT_SUCCESS);
}

}  // namespace

const char* no_spring_message(const Springback& springback, double wire_diameter, double mandrel_diameter,
                              const Winding& winding) {
  if (wire_diameter == 0) {
    return zero_wire_winds_nothing;
  }
  if (!std::isfinite(wire_diameter) || !std::isfinite(mandrel_diameter) ||
      (winding.found && !std::isfinite(winding.inside_diameter))) {
    return spring_out_of_range;
  }
  if (!winding.found) {
    if (springback.material == nullptr) {
      return mandrel_too_large;
    }
    return wire_diameter > 0 && mandrel_diameter + wire_diameter > 0 ? only_flexes : model_needs_a_coil;
  }
  if (!shows_positive(winding.inside_diameter)) {
    return winds_no_spring;
  }
  return nullptr;
}

int run_reverse(const CommandLine& line, const GivenValues& given) {
  Session session = open_session(line, given, {Value::wire_type, Value::wire_diameter, Value::mandrel_diameter});
  if (given.material != nullptr) {
    const Answered answers[] = {ask_length(session, Value::wire_diameter),
                                ask_length(session, Value::mandrel_diameter)};
    note(session, answers);
    const double wire_diameter = answers[0].value;
    const Springback springback = springback_of_run(session, wire_diameter);
    return give_the_spring(session, {springback, wire_diameter, line.diameter, 0}, answers[1].value);
  }
  const Answered answers[] = {ask_wire_type(session), ask_length(session, Value::wire_diameter),
                              ask_length(session, Value::mandrel_diameter)};
  note(session, answers);
  const Springback springback = chart_springback(wire_type_answered(answers[0]));
  return give_the_spring(session, {springback, answers[1].value, line.diameter, 0}, answers[2].value);
}

}  // namespace mandrel
