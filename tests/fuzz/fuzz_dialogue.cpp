// Arbitrary standard input for one whole run of the dialogue: it ends with
// status 0 and the result line, or with status 1 and its message, and the
// result is the one the reading rules and the formula give.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calculation.hpp"
#include "dialogue.hpp"
#include "fuzz_console.hpp"
#include "mandrel_texts.hpp"
#include "reference_scan.hpp"

namespace {

// The three answers as the reading rules give them.
struct Answers {
  mandrel::WireType wire_type = mandrel::WireType::music_wire;
  double wire_diameter = 0.04;
  double inside_diameter = 0.203;
};

Answers reference_answers(std::string input) {
  Answers answers;
  fuzzing::ReferenceLine line = fuzzing::first_line(input);
  std::uint32_t bits = 0;
  if (fuzzing::reference_integer(line.answer, bits)) {
    answers.wire_type = mandrel::wire_type_of(static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
  }
  input.erase(0, line.consumed);
  line = fuzzing::first_line(input);
  fuzzing::reference_decimal(line.answer, answers.wire_diameter);
  input.erase(0, line.consumed);
  line = fuzzing::first_line(input);
  fuzzing::reference_decimal(line.answer, answers.inside_diameter);
  return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int status = -1;
  std::string out;
  std::string err;
  {
    fuzzing::ScriptedConsole console(data, size);
    status = mandrel::run_dialogue();
    out = console.take_output();
    err = console.take_errors();
  }
  const Answers a = reference_answers(std::string(reinterpret_cast<const char*>(data), size));
  const mandrel::Calculation result = mandrel::calculate(a.wire_type, a.wire_diameter, a.inside_diameter);
  const double diameter = result.mandrel_diameter;

  std::string expected_out = testing_support::dialogue_questions;
  std::string expected_err;
  int expected_status = 0;
  if (std::isfinite(diameter)) {
    char line[400];
    std::snprintf(line, sizeof line, "\nRecommended mandrel diameter = %.3f in\n", diameter);
    expected_out += line;
    if (!(result.spring_index >= 5 && result.spring_index <= 15)) {
      char index[16];
      std::snprintf(index, sizeof index, "%.3g", result.spring_index);
      expected_err += std::string("mandrel: spring index ") + index + " is outside the chart's 5 to 15: extrapolated\n";
    }
    if (!(std::strtod(line + std::strlen("\nRecommended mandrel diameter = "), nullptr) > 0)) {
      expected_err += "mandrel: no mandrel winds this spring: the diameter is not positive\n";
    }
  } else {
    expected_status = 1;
    expected_err = a.wire_diameter == 0
                       ? "mandrel: a wire diameter of 0 gives no mandrel diameter\n"
                       : "mandrel: no mandrel diameter: the answers are beyond the calculation's range\n";
  }
  if (status != expected_status || out != expected_out || err != expected_err) {
    fuzzing::fail("the run did not end as its answers say",
                  "status " + std::to_string(status) + ", wrote '" + out + "', reported '" + err + "'");
  }
  return 0;
}
