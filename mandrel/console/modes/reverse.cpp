#include "modes/reverse.hpp"

#include <cstdlib>

#include "engine/spring_outcome.hpp"
#include "questions/questions.hpp"
#include "words/explanation.hpp"
#include "words/result_lines.hpp"

namespace mandrel {

namespace {

int give_the_spring(Session& session, const SpringRequest& request) {
  const WindingOutcome outcome = winding_outcome(request);
  say_before_result(outcome.notes, outcome.spring.springback);
  if (outcome.failure != Reason::none) {
    report_no_result(session, message_of(outcome.failure));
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
  if (session.line.explain) {
    explain_spring(session, outcome);
  }
  return finished(EXIT_SUCCESS);
}

}  // namespace

int run_reverse(const CommandLine& line, const GivenValues& given) {
  Session session = open_session(line, given, {Value::wire_type, Value::wire_diameter, Value::mandrel_diameter});
  return give_the_spring(session, ask_spring(session, Value::mandrel_diameter));
}

}  // namespace mandrel
