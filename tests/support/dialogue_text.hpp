// The dialogue's bytes as a user sees them through a pipe, written out here
// once for every test that runs mandrel.
#pragma once

#include <string>

namespace testing_support {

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

}  // namespace testing_support
