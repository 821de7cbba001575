// Everything the dialogue says: its texts, its questions with their
// defaults and units, and its messages. The coefficients stand beside the
// calculation.
#pragma once

namespace mandrel {

inline constexpr const char* banner = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n";

struct Question {
  const char* text;
  const char* spec;
  double default_value;
  const char* units;
  const char* name;  // what the notes on its answer call it
};

inline constexpr Question wire_type_question = {"Wire type: music wire [0] or phosphorus bronze (1)", "d", 0, "",
                                                "wire type"};

inline constexpr Question wire_diameter_in_inches = {"Wire diameter", "lf", 0.04, "in", "wire diameter"};
inline constexpr Question inside_diameter_in_inches = {"Spring inside diameter", "lf", 0.203, "in", "inside diameter"};
inline constexpr Question wire_diameter_in_millimetres = {"Wire diameter", "lf", 1, "mm", "wire diameter"};
inline constexpr Question inside_diameter_in_millimetres = {"Spring inside diameter", "lf", 5, "mm", "inside diameter"};

// The lengths of one run: asked, defaulted and printed in one unit.
struct Units {
  const Question& wire_diameter;
  const Question& inside_diameter;
  const char* symbol;
};

inline constexpr Units inches = {wire_diameter_in_inches, inside_diameter_in_inches, "in"};
inline constexpr Units millimetres = {wire_diameter_in_millimetres, inside_diameter_in_millimetres, "mm"};

// The result line: this text, the diameter with three decimals, a blank and
// the symbol of its unit, then the end of the line.
inline constexpr const char* result_text = "\nRecommended mandrel diameter = ";
inline constexpr const char* diameter_format = "%.3f";

// The spring indices the ratio lines were read from a chart at; outside
// them the line is an extrapolation, and far outside it turns to nonsense.
inline constexpr double chart_lowest_index = 5;
inline constexpr double chart_highest_index = 15;

// Every message is one line of at most 79 columns.
inline constexpr const char* zero_wire_message = "mandrel: a wire diameter of 0 gives no mandrel diameter\n";
inline constexpr const char* out_of_range_message =
    "mandrel: no mandrel diameter: the answers are beyond the calculation's range\n";
// The index is written with three significant digits, more when it takes
// more to show it off the chart: at most 24 characters.
inline constexpr int index_digits = 3;
inline constexpr const char* outside_chart_format =
    "mandrel: spring index %s is outside the chart's 5 to 15: extrapolated\n";
inline constexpr const char* not_positive_message =
    "mandrel: no mandrel winds this spring: the diameter is not positive\n";

// The notes on how an answer was taken, one line each, pieced together
// around the answer's own texts (see answer_notes.cpp).
inline constexpr int note_columns = 79;
inline constexpr const char* note_start = "mandrel: ";

}  // namespace mandrel
