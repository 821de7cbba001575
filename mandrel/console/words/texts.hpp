// Everything the program says of its own: the banner, the result lines'
// labels, the wire types' names and words, and its messages. The questions
// stand with the units they are asked in, the coefficients beside the
// calculation.
#pragma once

#include <string>

#include "engine/calculation.hpp"

namespace mandrel {

// Every line the program writes, a message or a table's, fits a screen of
// 80 columns: at most 79 and its end.
inline constexpr int line_columns = 79;

// The banner, and the empty line under it.
inline constexpr char banner[] = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n";

// A result line: its label, " = ", the diameter with three decimals, a
// blank and the symbol of its unit, then the end of the line. After an
// answer an empty line stands before it.
inline constexpr const char* result_label = "Recommended mandrel diameter";
inline constexpr const char* corrected_label = "Corrected mandrel diameter";
inline constexpr int diameter_decimals = 3;

// The wire types by name, for a value given on the command line.
inline constexpr char wire_type_names[][8] = {"music", "bronze"};
// And as the wire-type question takes a word: any of these or the
// beginning of one, in any case, while all it begins are one wire type.
struct WireWord {
  char word[20];
  int wire_type;
};
inline constexpr WireWord wire_words[] = {
    {"music", 0}, {"music wire", 0}, {"bronze", 1}, {"phosphor bronze", 1}, {"phosphorus bronze", 1}};
inline constexpr char wire_names[][16] = {"music wire", "phosphor bronze"};

// Every message is one line of at most 79 columns.
inline constexpr const char* zero_wire_message = "mandrel: a wire diameter of 0 gives no mandrel diameter\n";
inline constexpr const char* out_of_range_message =
    "mandrel: no mandrel diameter: the answers are beyond the calculation's range\n";
// The index is written with three significant digits, more when it takes
// more to show it off the chart, in at most index_characters; one that
// needs more (15.000000000000002) is said to lie above 15, or below 5.
inline constexpr int index_digits = 3;
inline constexpr int index_characters = 12;
inline constexpr const char* outside_chart_format =
    "mandrel: spring index %s is outside the chart's 5 to 15: extrapolated\n";
inline constexpr const char* above_the_chart = "above 15";
inline constexpr const char* below_the_chart = "below 5";
static_assert(std::char_traits<char>::length(outside_chart_format) - 3 + index_characters <= line_columns);
inline constexpr const char* not_positive_message =
    "mandrel: no mandrel winds this spring: the diameter is not positive\n";

// The spring a mandrel winds.
inline constexpr const char* zero_wire_winds_nothing_message = "mandrel: a wire diameter of 0 winds no spring\n";
inline constexpr const char* mandrel_too_large_message =
    "mandrel: no spring of this wire winds on a mandrel this large\n";
inline constexpr const char* winds_no_spring_message =
    "mandrel: this mandrel winds no spring: the inside diameter is not positive\n";
inline constexpr const char* spring_out_of_range =
    "mandrel: no spring diameter: the values are beyond the calculation's range\n";

// A trial winding's correction.
inline constexpr const char* trial_not_larger_message =
    "mandrel: no correction: the measured spring is not above the trial mandrel\n";
inline constexpr const char* trial_ratio_off_message =
    "mandrel: no correction: the trial puts the ratio outside 0 to 1\n";

inline constexpr const char* trial_far_off_message =
    "mandrel: no correction from a spring so far off: wind another trial\n";
inline constexpr const char* springback_format = "This coil springs back %.2f times the table's estimate\n";

// A material in place of the chart: the springback model. A result comes
// with the range of tensile strength 5 % either side of the table's.
inline constexpr const char* range_start = "For 5 % either side in tensile strength: ";
inline constexpr const char* no_coil_above = "For 5 % more tensile strength no coil forms\n";
inline constexpr const char* model_needs_positive_message =
    "mandrel: no result: the model needs a wire and a spring diameter above 0\n";
inline constexpr const char* model_needs_a_coil_message =
    "mandrel: no spring: the model needs a wire and a coil above 0\n";
inline constexpr const char* only_flexes_message =
    "mandrel: no coil forms: on a mandrel this large this wire only flexes\n";
// "strength extrapolated: music wire is known from 0.004 to 0.256 in"
inline constexpr const char* extrapolated_start = "strength extrapolated: ";
inline constexpr const char* extrapolated_middle = " is known from ";

// Stock sizes are counted in whole parts of the unit, up to 2^53 of them.
inline constexpr const char* stock_beyond_count_message =
    "mandrel: no stock sizes: the mandrel is beyond the sizes counted\n";

// The table for a wire; or for several, each its own.
inline constexpr const char* stock_table_line = "The stock mandrels below and above, and the spring each winds\n";
inline constexpr const char* table_needs_wire = "mandrel: no table: the wire diameter is not positive\n";
inline constexpr const char* table_out_of_range = "mandrel: no table: the wire diameter is beyond its range\n";
inline constexpr const char* table_too_wide = "mandrel: no table: this wire's lines would be wider than 79 columns\n";

// The notes on how an answer was taken, one line each, pieced together
// around the answer's own texts (see answer_notes.cpp).
inline constexpr const char* note_start = "mandrel: ";

}  // namespace mandrel
