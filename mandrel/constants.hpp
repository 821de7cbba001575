// Everything the dialogue says and computes with: its texts, its questions
// with their defaults and units, and the coefficients of the calculation.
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

inline constexpr int music_wire = 0;
inline constexpr int phosphor_bronze = 1;

// A coiled spring opens up when it comes off the mandrel. The ratio of the
// mandrel's mean coil diameter (mandrel diameter plus wire diameter) to the
// spring's mean diameter falls linearly with the spring index, the spring's
// mean diameter over its wire diameter: ratio = intercept + slope * index.
//
// Music wire: 0.980364 - 0.012436 * index, 0.9048 at the defaults' index of 6.075.
// Phosphor bronze: a least-squares line through a published chart of that
// ratio against the spring index for phosphor bronze, read at indices 5 to
// 15. Springback in bending grows with the wire's yield strength over its
// Young's modulus; that is a little lower for spring-temper phosphor bronze
// than for music wire, and so is the slope.
inline constexpr double ratio_intercept[2] = {0.980364, 0.984909};
inline constexpr double ratio_slope[2] = {-0.012436, -0.010973};

}  // namespace mandrel
