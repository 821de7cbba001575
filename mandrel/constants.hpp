// Everything the dialogue says: its texts, and its questions with their
// defaults and units. The coefficients stand beside the calculation.
#pragma once

namespace mandrel {

inline constexpr const char* banner = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n";
inline constexpr const char* result_format = "\nRecommended mandrel diameter = %.3lf in\n";

struct Question {
  const char* text;
  const char* spec;
  double default_value;
  const char* units;
};

inline constexpr Question wire_type_question = {"Wire type: music wire [0] or phosphorus bronze (1)", "d", 0, ""};
inline constexpr Question wire_diameter_question = {"Wire diameter", "lf", 0.04, "in"};
inline constexpr Question inside_diameter_question = {"Spring inside diameter", "lf", 0.203, "in"};

}  // namespace mandrel
