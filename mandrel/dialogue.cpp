// Brenwick's spring winding mandrel diameter calculation: three questions,
// one answer.
#include <console_io/console_io.hpp>
#include <screen/scrset.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calculation.hpp"
#include "constants.hpp"
#include "dialogue.hpp"

namespace mandrel {

namespace {

void report_no_result(double wire_diameter) {
  if (wire_diameter == 0) {
    std::fputs("mandrel: a wire diameter of 0 gives no mandrel diameter\n", stderr);
  } else {
    std::fputs("mandrel: the answers are beyond the range of the calculation; no mandrel diameter\n", stderr);
  }
}

// Everything written must have reached standard output; a run whose output
// was lost is no success.
bool output_delivered() {
  if (std::fflush(stdout) != 0) {
    std::fprintf(stderr, "mandrel: cannot write standard output: %s\n", std::strerror(errno));
    return false;
  }
  if (std::ferror(stdout) != 0) {
    std::fputs("mandrel: cannot write standard output\n", stderr);
    return false;
  }
  return true;
}

// Asks one question into the variable; the specification is checked
// against the variable's type at compile time.
template <const Question& question, typename Variable>
void ask(Variable& variable) {
  console_io::vin(question.text, variable, question.spec, question.default_value, question.units);
}

}  // namespace

int run_dialogue() {
  std::int16_t wire_type_answer = 0;
  double wire_diameter = 0;
  double inside_diameter = 0;

  screen::scrset();
  std::puts(banner);
  ask<wire_type_question>(wire_type_answer);
  const WireType wire_type = wire_type_of(wire_type_answer);
  ask<wire_diameter_question>(wire_diameter);
  ask<inside_diameter_question>(inside_diameter);

  const Calculation result = calculate(wire_type, wire_diameter, inside_diameter);
  if (!std::isfinite(result.mandrel_diameter)) {
    report_no_result(wire_diameter);
    output_delivered();
    return EXIT_FAILURE;
  }
  std::printf(result_format, result.mandrel_diameter);
  return output_delivered() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace mandrel
