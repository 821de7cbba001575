#include "reverse.hpp"

#include <cmath>
#include <cstdlib>

#include "calculation.hpp"
#include "constants.hpp"
#include "explanation.hpp"
#include "questions.hpp"
#include "result_lines.hpp"

namespace mandrel {

namespace {

// The root carries a few units of rounding in its last places, from the
// square root and the divisions: the index of a mandrel the forward gave
// for a spring at the chart's end lands within 1e-15 of it, on either side.
constexpr double root_rounding = 1e-12;

// Why a mandrel winds nothing, or 0 when it winds a spring.
const char* no_spring_message(double wire_diameter, double mandrel_diameter, const Winding& winding) {
  if (wire_diameter == 0) {
    return zero_wire_winds_nothing;
  }
  if (!std::isfinite(wire_diameter) || !std::isfinite(mandrel_diameter) ||
      (winding.found && !std::isfinite(winding.inside_diameter))) {
    return spring_out_of_range;
  }
  if (!winding.found) {
    return mandrel_too_large;
  }
  if (!shows_positive(printed(winding.inside_diameter))) {
    return winds_no_spring;
  }
  return nullptr;
}

}  // namespace

int run_reverse(const CommandLine& line, const GivenValues& given) {
  Session session = open_session(line, given, {Value::wire_type, Value::wire_diameter, Value::mandrel_diameter});
  const Answered answers[] = {ask_wire_type(session), ask_length(session, Value::wire_diameter),
                              ask_length(session, Value::mandrel_diameter)};
  note(session, answers);

  const WireType wire_type = wire_type_answered(answers[0]);
  const double wire_diameter = answers[1].value;
  const double mandrel_diameter = answers[2].value;
  const Winding winding = spring_wound_on(wire_type, wire_diameter, mandrel_diameter);
  if (const char* message = no_spring_message(wire_diameter, mandrel_diameter, winding); message != nullptr) {
    report_no_result(session, message);
    output_delivered();
    return EXIT_FAILURE;
  }
  const double value = winding.inside_diameter + wire_diameters_above_inside(line.diameter) * wire_diameter;
  write_result(session, session.units.spring_diameter[static_cast<int>(line.diameter)]->text, value);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  warn_if_off_the_chart(winding.spring_index, root_rounding);
  if (line.explain) {
    explain_spring(session, {wire_type, wire_diameter, line.diameter, value}, mandrel_diameter, winding);
  }
  return finished(EXIT_SUCCESS);
}

}  // namespace mandrel
