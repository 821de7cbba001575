// The mandrel program as its tests see it: where the built program is and
// the bytes it writes, written out here once for every test that runs it.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "program.hpp"

namespace testing_support {

// A program's output, a line each, without their ends.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

#ifdef MANDREL_PATH
inline constexpr const char* mandrel_path = MANDREL_PATH;

// A run with these arguments and its answers piped in.
inline Finished run_mandrel(const std::vector<std::string>& arguments, std::string_view input = "") {
  return run_program(mandrel_path, input, Input::piped, Output::piped, arguments);
}
#endif

// The banner and the three questions with their defaults, as they stand
// when every answer comes from a pipe (no echo, each on the same line).
constexpr const char* dialogue_questions =
    "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n"
    "\n"
    "Wire type: music wire [0] or phosphorus bronze (1) [0] ? "
    "Wire diameter [0.04 in] ? "
    "Spring inside diameter [0.203 in] ? ";

inline std::string result_line(const char* diameter) {
  return std::string("\nRecommended mandrel diameter = ") + diameter + " in\n";
}

// The whole output of a run that ends with this diameter.
inline std::string dialogue_with(const char* diameter) { return dialogue_questions + result_line(diameter); }

// What mandrel says on standard error.
namespace errors {

// Of a result it prints anyway.
inline std::string off_chart(const char* index) {
  return std::string("mandrel: spring index ") + index + " is outside the chart's 5 to 15: extrapolated\n";
}
constexpr const char* not_positive = "mandrel: no mandrel winds this spring: the diameter is not positive\n";

// Of how an answer was taken.
inline std::string input_ended(const char* question) {
  return std::string("mandrel: the input ended before the ") + question + ": defaults are used\n";
}
inline std::string not_a_wire_type(const char* answer) {
  return std::string("mandrel: '") + answer + "' is not a wire type: music wire (0) is used\n";
}
inline std::string neither_0_nor_1(const char* wire_type) {
  return std::string("mandrel: wire type ") + wire_type + " is neither 0 nor 1: music wire (0) is used\n";
}
inline std::string not_a_number(const char* answer, const char* default_shown) {
  return std::string("mandrel: '") + answer + "' is not a number: the default " + default_shown + " is used\n";
}
inline std::string converted(const char* from, const char* to) {
  return std::string("mandrel: ") + from + " is " + to + "\n";
}
inline std::string read_as_groups(const char* answer, const char* read_as, const char* decimal) {
  return std::string("mandrel: '") + answer + "' is read as " + read_as + "; write " + decimal + " for a decimal\n";
}
inline std::string text_left(const char* question, const char* text) {
  return std::string("mandrel: the text after the ") + question + " is not read: '" + text + "'\n";
}
inline std::string negative(const char* question) {
  return std::string("mandrel: a negative ") + question + " describes no spring\n";
}

// Of answers that give no result.
constexpr const char* zero_wire = "mandrel: a wire diameter of 0 gives no mandrel diameter\n";
constexpr const char* beyond_range = "mandrel: no mandrel diameter: the answers are beyond the calculation's range\n";

// Of output that was lost, with the C library's text for the cause.
inline std::string cannot_write(const char* cause) {
  return std::string("mandrel: cannot write standard output: ") + cause + "\n";
}

// Of a command line it does not take.
inline std::string wrong_argument(const std::string& argument) {
  return "mandrel: unknown argument '" + argument + "' (see mandrel --help)\n";
}

}  // namespace errors

}  // namespace testing_support
