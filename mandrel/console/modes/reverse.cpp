/*
 * Works from a mandrel's diameter back to the spring it winds. run_reverse collects the wire, the
 * mandrel and, with --spring, the spring's shape; give_the_spring then calculates and writes the
 * result line, followed by the range, notes, spring numbers and working that apply. A failed
 * calculation or lost result line ends the run with a failure status before any of those.
 */
#include "modes/reverse.hpp"

#include <cstdlib>

#include "engine/spring_outcome.hpp"
#include "questions/questions.hpp"
#include "words/explanation.hpp"
#include "words/result_lines.hpp"
#include "words/spring_lines.hpp"

namespace mandrel {

namespace {

constexpr int wrong_value_status = 2;

int give_the_spring(Session& session, const SpringRequest& request, SpringShape shape) {
  const WindingOutcome outcome = winding_outcome(request);
  say_before_result(outcome.notes, outcome.spring.springback);
  if (outcome.failure != Reason::none) {
    report_no_result(session, message_of(outcome.failure));
    // The return value is not needed here, as the status is a failure either way.
    output_delivered();
    return EXIT_FAILURE;
  }
  write_result(session, session.units.spring_diameter[static_cast<int>(request.diameter)].text, outcome.spring.value);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  if (outcome.has_range) {
    write_spring_range(session, outcome.range);
  }
  say_result_notes(outcome.notes, outcome.winding.spring_index);
  // The spring's numbers are those of the spring the mandrel winds.
  shape.mean = outcome.winding.mean_diameter;
  // The request was asked with Value::mandrel_diameter, so request.value is the mandrel here. The
  // status is kept rather than returned at once, so the working is still written when the spring's
  // numbers fail.
  const int status = session.line.spring ? give_spring_numbers(session, request, shape, request.value) : EXIT_SUCCESS;
  if (session.line.explain) {
    explain_spring(session, outcome);
  }
  return finished(status);
}

}  // namespace

int run_reverse(const CommandLine& line, const GivenValues& given) {
  // Tested before the session opens, so a run without its spring data ends with status 2 and asks
  // nothing.
  if (line.spring && !has_spring_data(given)) {
    return finished(wrong_value_status);
  }
  Session session = line.spring
                        ? open_session(line, given,
                                       {Value::wire_type, Value::wire_diameter, Value::mandrel_diameter,
                                        Value::active_coils, Value::free_length})
                        : open_session(line, given, {Value::wire_type, Value::wire_diameter, Value::mandrel_diameter});
  const SpringRequest request = ask_spring(session, Value::mandrel_diameter);
  const SpringShape shape = line.spring ? ask_spring_shape(session, request) : SpringShape{};
  return give_the_spring(session, request, shape);
}

}  // namespace mandrel
