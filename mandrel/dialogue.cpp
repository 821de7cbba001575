// Brenwick's spring winding mandrel diameter calculation: three questions,
// one answer.
#include "dialogue.hpp"

#include <cmath>
#include <cstdlib>

#include "calculation.hpp"
#include "constants.hpp"
#include "explanation.hpp"
#include "questions.hpp"
#include "result_lines.hpp"
#include "stock_sizes.hpp"
#include "trial.hpp"

namespace mandrel {

int run_dialogue(const CommandLine& line, const GivenValues& given) {
  const Value spring = spring_value(line.diameter);
  // A trial adds its two values to those the session is opened for, so they are known from the
  // start though they are used only at the end.
  Session session = line.trial ? open_session(line, given,
                                              {Value::wire_type, Value::wire_diameter, spring, Value::trial_diameter,
                                               Value::measured_diameter})
                               : open_session(line, given, {Value::wire_type, Value::wire_diameter, spring});
  // The braces matter: an initializer list is evaluated from left to right, so the questions come
  // in this order, and the indices below rely on it.
  const Answered answers[] = {ask_wire_type(session), ask_length(session, Value::wire_diameter),
                              ask_length(session, spring)};
  note(session, answers);  // said before anything of the result, which they explain

  const WireType wire_type = wire_type_answered(answers[0]);
  const double wire_diameter = answers[1].value;
  const double spring_diameter = answers[2].value;
  const Calculation result = calculate_for(wire_type, wire_diameter, line.diameter, spring_diameter);
  // A wire diameter of 0 divides by zero and ends here as an infinity or not a number, as do
  // answers so large that they overflow.
  if (!std::isfinite(result.mandrel_diameter)) {
    report_no_result(session, wire_diameter == 0 ? zero_wire_message : out_of_range_message);
    // The status is a failure either way, so the return value is not needed.
    output_delivered();
    return EXIT_FAILURE;
  }
  const PrintedDiameter shown = write_result(session, result_label, result.mandrel_diameter);
  // The result has to be out before any warning or further line about it follows.
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  warn_if_off_the_chart(result.spring_index);
  // Judged on the diameter as printed, which is also what the trial starts from.
  warn_if_not_positive(shown);
  const Spring spring_asked = {wire_type, wire_diameter, line.diameter, spring_diameter};
  if (line.stock) {
    write_stock_sizes(session, spring_asked, result.mandrel_diameter);
  }
  if (line.explain) {
    explain_mandrel(session, spring_asked, result);
  }
  const int status = line.trial ? run_trial(session, spring_asked, shown) : EXIT_SUCCESS;
  return finished(status);
}

}  // namespace mandrel
