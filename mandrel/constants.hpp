// Everything the dialogue says: its texts, its questions with their
// defaults and units, and its messages. The coefficients stand beside the
// calculation.
#pragma once

#include <console_io/conversion.hpp>

#include <string>

#include "calculation.hpp"

namespace mandrel {

// The banner, and the empty line under it.
inline constexpr char banner[] = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n";

// The texts stand in the tables themselves, not behind pointers that the
// program would have to relocate as it starts.
struct Question {
  char text[56];
  char spec[4];
  double default_value;
  char units[4];
  char name[24];  // what the notes on its answer call it
};

inline constexpr Question wire_type_question = {"Wire type: music wire [0] or phosphorus bronze (1)", "d", 0, "",
                                                "wire type"};

// A trial's questions take their defaults from the run (the diameter just
// printed, the diameter asked for); their own default is never shown.
inline constexpr double run_default = 0;

// The lengths of one run: asked, defaulted and printed in one unit.
struct Units {
  Question wire_diameter;
  Question spring_diameter[spring_diameters];  // by SpringDiameter
  Question mandrel_diameter;
  Question trial_diameter;
  Question measured_diameter[spring_diameters];
  char symbol[4];
  int stock_parts;          // stock mandrels are multiples of 1/stock_parts of the unit
  bool stock_as_fractions;  // and written as such (11/64), or as decimals (4.4)
};

namespace in_inches {
inline constexpr Question wire_diameter = {"Wire diameter", "lf", 0.04, "in", "wire diameter"};
inline constexpr Question inside_diameter = {"Spring inside diameter", "lf", 0.203, "in", "inside diameter"};
inline constexpr Question outside_diameter = {"Spring outside diameter", "lf", 0.283, "in", "outside diameter"};
inline constexpr Question mean_diameter = {"Spring mean diameter", "lf", 0.243, "in", "mean diameter"};
inline constexpr Question mandrel_diameter = {"Mandrel diameter", "lf", 0.18, "in", "mandrel diameter"};
inline constexpr Question trial_diameter = {"Trial mandrel diameter", "lf", run_default, "in",
                                            "trial mandrel diameter"};
inline constexpr Question measured_inside = {"Measured inside diameter", "lf", run_default, "in", "measured diameter"};
inline constexpr Question measured_outside = {"Measured outside diameter", "lf", run_default, "in",
                                              "measured diameter"};
inline constexpr Question measured_mean = {"Measured mean diameter", "lf", run_default, "in", "measured diameter"};
}  // namespace in_inches

namespace in_millimetres {
inline constexpr Question wire_diameter = {"Wire diameter", "lf", 1, "mm", "wire diameter"};
inline constexpr Question inside_diameter = {"Spring inside diameter", "lf", 5, "mm", "inside diameter"};
inline constexpr Question outside_diameter = {"Spring outside diameter", "lf", 7, "mm", "outside diameter"};
inline constexpr Question mean_diameter = {"Spring mean diameter", "lf", 6, "mm", "mean diameter"};
inline constexpr Question mandrel_diameter = {"Mandrel diameter", "lf", 4.434, "mm", "mandrel diameter"};
inline constexpr Question trial_diameter = {"Trial mandrel diameter", "lf", run_default, "mm",
                                            "trial mandrel diameter"};
inline constexpr Question measured_inside = {"Measured inside diameter", "lf", run_default, "mm", "measured diameter"};
inline constexpr Question measured_outside = {"Measured outside diameter", "lf", run_default, "mm",
                                              "measured diameter"};
inline constexpr Question measured_mean = {"Measured mean diameter", "lf", run_default, "mm", "measured diameter"};
}  // namespace in_millimetres

inline constexpr Units inches = {in_inches::wire_diameter,
                                 {in_inches::inside_diameter, in_inches::outside_diameter, in_inches::mean_diameter},
                                 in_inches::mandrel_diameter,
                                 in_inches::trial_diameter,
                                 {in_inches::measured_inside, in_inches::measured_outside, in_inches::measured_mean},
                                 "in",
                                 64,
                                 true};
inline constexpr Units millimetres = {
    in_millimetres::wire_diameter,
    {in_millimetres::inside_diameter, in_millimetres::outside_diameter, in_millimetres::mean_diameter},
    in_millimetres::mandrel_diameter,
    in_millimetres::trial_diameter,
    {in_millimetres::measured_inside, in_millimetres::measured_outside, in_millimetres::measured_mean},
    "mm",
    10,
    false};

// Every length is asked into a double and the wire type into a 16-bit
// integer: the untyped prompt is given the address, so the table's
// specifications are checked here instead.
constexpr bool asks_a_double(const Question& question) {
  return console_io::classify(question.spec) == console_io::code_double;
}
constexpr bool asks_doubles(const Units& units) {
  bool all = asks_a_double(units.wire_diameter) && asks_a_double(units.mandrel_diameter) &&
             asks_a_double(units.trial_diameter);
  for (int i = 0; i < spring_diameters; ++i) {
    all = all && asks_a_double(units.spring_diameter[i]) && asks_a_double(units.measured_diameter[i]);
  }
  return all;
}
static_assert(asks_doubles(inches) && asks_doubles(millimetres));
static_assert(console_io::classify(wire_type_question.spec) == console_io::code_int);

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

// The spring indices the ratio lines were read from a chart at; outside
// them the line is an extrapolation, and far outside it turns to nonsense.
inline constexpr double chart_lowest_index = 5;
inline constexpr double chart_highest_index = 15;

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
static_assert(std::char_traits<char>::length(outside_chart_format) - 3 + index_characters <= 79);
inline constexpr const char* not_positive_message =
    "mandrel: no mandrel winds this spring: the diameter is not positive\n";

// The spring a mandrel winds.
inline constexpr const char* zero_wire_winds_nothing = "mandrel: a wire diameter of 0 winds no spring\n";
inline constexpr const char* mandrel_too_large = "mandrel: no spring of this wire winds on a mandrel this large\n";
inline constexpr const char* winds_no_spring =
    "mandrel: this mandrel winds no spring: the inside diameter is not positive\n";
inline constexpr const char* spring_out_of_range =
    "mandrel: no spring diameter: the values are beyond the calculation's range\n";

// A trial winding's correction.
inline constexpr const char* trial_not_larger =
    "mandrel: no correction: the measured spring is not above the trial mandrel\n";
inline constexpr const char* trial_ratio_off = "mandrel: no correction: the trial puts the ratio outside 0 to 1\n";

// A trial's measurement means something only this near what was expected:
// beyond these, the spring was wound or measured otherwise than the run
// supposes. The factor is the trial's springback over the table's (the
// model's strain, or the chart's slope).
inline constexpr double least_springback_factor = 0.25;
inline constexpr double most_springback_factor = 4;
inline constexpr double least_trial_index = 2;
inline constexpr double most_trial_index = 40;
inline constexpr const char* trial_far_off = "mandrel: no correction from a spring so far off: wind another trial\n";
inline constexpr const char* springback_format = "This coil springs back %.2f times the table's estimate\n";

// A material in place of the chart: the springback model. A result comes
// with the range of tensile strength 5 % either side of the table's.
inline constexpr double strength_either_side = 0.05;
inline constexpr const char* range_start = "For 5 % either side in tensile strength: ";
inline constexpr const char* no_coil_above = "For 5 % more tensile strength no coil forms\n";
inline constexpr const char* model_needs_positive =
    "mandrel: no result: the model needs a wire and a spring diameter above 0\n";
inline constexpr const char* model_needs_a_coil = "mandrel: no spring: the model needs a wire and a coil above 0\n";
inline constexpr const char* only_flexes = "mandrel: no coil forms: on a mandrel this large this wire only flexes\n";
// "strength extrapolated: music wire is known from 0.004 to 0.256 in"
inline constexpr const char* extrapolated_start = "strength extrapolated: ";
inline constexpr const char* extrapolated_middle = " is known from ";

// Stock sizes are counted in whole parts of the unit, up to 2^53 of them.
inline constexpr const char* stock_beyond_count = "mandrel: no stock sizes: the mandrel is beyond the sizes counted\n";

// The table for a wire; or for several, each its own.
inline constexpr int table_most_wires = 16;
inline constexpr const char* stock_table_line = "The stock mandrels below and above, and the spring each winds\n";
inline constexpr const char* table_needs_wire = "mandrel: no table: the wire diameter is not positive\n";
inline constexpr const char* table_out_of_range = "mandrel: no table: the wire diameter is beyond its range\n";
inline constexpr const char* table_too_wide = "mandrel: no table: this wire's lines would be wider than 79 columns\n";

// The notes on how an answer was taken, one line each, pieced together
// around the answer's own texts (see answer_notes.cpp).
inline constexpr int note_columns = 79;
inline constexpr const char* note_start = "mandrel: ";

}  // namespace mandrel
