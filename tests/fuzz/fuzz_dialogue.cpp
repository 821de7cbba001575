// Arbitrary standard input for one whole run of the dialogue: it ends with
// status 0 and the result line, or with status 1 and its message, and the
// result is the one the reading rules and the formula give.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "engine/calculation.hpp"
#include "fuzz_console.hpp"
#include "mandrel_texts.hpp"
#include "modes/dialogue.hpp"
#include "reference_scan.hpp"
#include "text/text_columns.hpp"

namespace {

// The columns mandrel counts a character as; an invisible one must have
// been escaped.
int terminal_columns(unsigned long code_point) {
  const mandrel::Shown shown = mandrel::shown_as(code_point);
  return shown == mandrel::Shown::invisible ? -1 : mandrel::columns_of(shown);
}

// The three answers as the reading rules give them.
struct Answers {
  mandrel::WireType wire_type = mandrel::WireType::music_wire;
  double wire_diameter = 0.04;
  double inside_diameter = 0.203;
};

// The wire a word answered names: the line, without the blanks around it,
// begins the names of one wire only, in any case. A line of 36 bytes or
// more names none (the answer's text a note keeps may have been cut).
int reference_wire_word(const std::string& line) {
  if (line.size() >= 36) {
    return -1;
  }
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return -1;
  }
  const std::string word = line.substr(first, line.find_last_not_of(" \t") - first + 1);
  static const std::pair<std::string, int> names[] = {
      {"music", 0}, {"music wire", 0}, {"bronze", 1}, {"phosphor bronze", 1}, {"phosphorus bronze", 1}};
  int named = -1;
  for (const auto& [name, wire] : names) {
    bool begins = word.size() <= name.size();
    for (std::size_t i = 0; begins && i < word.size(); ++i) {
      begins = std::tolower(static_cast<unsigned char>(word[i])) == name[i];
    }
    if (begins && named >= 0 && named != wire) {
      return -1;
    }
    named = begins ? wire : named;
  }
  return named;
}

// False when the reference cannot be sure of a converted answer's last bit.
bool reference_answers(std::string input, Answers& answers) {
  fuzzing::ReferenceLine line = fuzzing::first_line(input);
  std::uint32_t bits = 0;
  if (fuzzing::reference_integer(line.whole, bits)) {
    answers.wire_type = mandrel::wire_type_of(static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
  } else if (line.present && reference_wire_word(line.whole) == 1) {
    answers.wire_type = mandrel::WireType::phosphor_bronze;
  }
  bool sure = true;
  for (double* diameter : {&answers.wire_diameter, &answers.inside_diameter}) {
    input.erase(0, line.consumed);
    line = fuzzing::first_line(input);
    double value = 0;
    if (fuzzing::reference_in_inches(line.whole, false, value, sure)) {
      *diameter = value;
    }
    if (!sure) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int status = -1;
  std::string out;
  std::string err;
  {
    fuzzing::ScriptedConsole console(data, size);
    const mandrel::CommandLine no_arguments;
    status = mandrel::run_dialogue(no_arguments, mandrel::GivenValues{});
    out = console.take_output();
    err = console.take_errors();
  }
  Answers a;
  if (!reference_answers(std::string(reinterpret_cast<const char*>(data), size), a)) {
    return 0;
  }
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
      char index[32];
      // Three significant digits, more while the text would read back on
      // the chart, in at most twelve characters; past them, a side.
      for (int digits = 3; digits <= 17; ++digits) {
        std::snprintf(index, sizeof index, "%.*g", digits, result.spring_index);
        if (std::strlen(index) > 12) {
          std::snprintf(index, sizeof index, "%s", result.spring_index > 15 ? "above 15" : "below 5");
          break;
        }
        const double shown = std::strtod(index, nullptr);
        if (shown < 5 || shown > 15 || std::isnan(shown)) {
          break;
        }
      }
      expected_err += std::string("mandrel: spring index ") + index + " is outside the chart's 5 to 15: extrapolated\n";
    }
    if (!(std::strtod(line + std::strlen("\nRecommended mandrel diameter = "), nullptr) > 0)) {
      expected_err += "mandrel: no mandrel winds this spring: the diameter is not positive\n";
    }
  } else {
    expected_out += "\n";
    expected_status = 1;
    expected_err = a.wire_diameter == 0
                       ? "mandrel: a wire diameter of 0 gives no mandrel diameter\n"
                       : "mandrel: no mandrel diameter: the answers are beyond the calculation's range\n";
  }
  const bool err_ends_as_expected =
      err.size() >= expected_err.size() &&
      err.compare(err.size() - expected_err.size(), expected_err.size(), expected_err) == 0;
  if (status != expected_status || out != expected_out || !err_ends_as_expected ||
      !fuzzing::lines_fit(err.substr(0, err.size() - expected_err.size()), 0, true, terminal_columns)) {
    fuzzing::fail("the run did not end as its answers say",
                  "status " + std::to_string(status) + ", wrote '" + out + "', reported '" + err + "'");
  }
  return 0;
}
