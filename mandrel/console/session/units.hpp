// The questions of a run, each with its default and units, in the two
// units a run may be in. The texts stand in the tables themselves, not
// behind pointers that the program would have to relocate as it starts.
#pragma once

#include <console_io/conversion.hpp>

#include "engine/calculation.hpp"

namespace mandrel {

struct Question {
  char text[56];
  char spec[4];
  double default_value;
  char units[4];
  char name[24];  // what the notes on its answer call it
};

inline constexpr Question wire_type_question = {"Wire type: music wire [0] or phosphorus bronze (1)", "d", 0, "",
                                                "wire type"};

// A spring's coils, in no unit.
inline constexpr Question active_coils_question = {"Active coils", "lf", 8, "", "active coils"};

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
  Question free_length;
  Question load;       // given, never asked: its default is none
  Question tolerance;  // the same
  char symbol[4];
  int stock_parts;          // stock mandrels are multiples of 1/stock_parts of the unit
  bool stock_as_fractions;  // and written as such (11/64), or as decimals (4.4)
  // A spring's forces and stresses: lbf and kpsi, or N and MPa; a stress
  // is worked out in psi (or MPa) and shown times stress_scale.
  char force[4];
  char stress[5];
  double stress_scale;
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
inline constexpr Question free_length = {"Free length", "lf", 0.75, "in", "free length"};
inline constexpr Question load = {"Load", "lf", 0, "lbf", "load"};
inline constexpr Question tolerance = {"Tolerance", "lf", 0, "in", "tolerance"};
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
inline constexpr Question free_length = {"Free length", "lf", 19, "mm", "free length"};
inline constexpr Question load = {"Load", "lf", 0, "N", "load"};
inline constexpr Question tolerance = {"Tolerance", "lf", 0, "mm", "tolerance"};
}  // namespace in_millimetres

inline constexpr Units inches = {in_inches::wire_diameter,
                                 {in_inches::inside_diameter, in_inches::outside_diameter, in_inches::mean_diameter},
                                 in_inches::mandrel_diameter,
                                 in_inches::trial_diameter,
                                 {in_inches::measured_inside, in_inches::measured_outside, in_inches::measured_mean},
                                 in_inches::free_length,
                                 in_inches::load,
                                 in_inches::tolerance,
                                 "in",
                                 64,
                                 true,
                                 "lbf",
                                 "kpsi",
                                 1e-3};
inline constexpr Units millimetres = {
    in_millimetres::wire_diameter,
    {in_millimetres::inside_diameter, in_millimetres::outside_diameter, in_millimetres::mean_diameter},
    in_millimetres::mandrel_diameter,
    in_millimetres::trial_diameter,
    {in_millimetres::measured_inside, in_millimetres::measured_outside, in_millimetres::measured_mean},
    in_millimetres::free_length,
    in_millimetres::load,
    in_millimetres::tolerance,
    "mm",
    10,
    false,
    "N",
    "MPa",
    1};

// Every length is asked into a double and the wire type into a 16-bit
// integer: the untyped prompt is given the address, so the table's
// specifications are checked here instead.
constexpr bool asks_a_double(const Question& question) {
  return console_io::classify(question.spec) == console_io::code_double;
}
constexpr bool asks_doubles(const Units& units) {
  bool all = asks_a_double(units.wire_diameter) && asks_a_double(units.mandrel_diameter) &&
             asks_a_double(units.trial_diameter) && asks_a_double(units.free_length) && asks_a_double(units.load) &&
             asks_a_double(units.tolerance);
  for (int i = 0; i < spring_diameters; ++i) {
    all = all && asks_a_double(units.spring_diameter[i]) && asks_a_double(units.measured_diameter[i]);
  }
  return all;
}
static_assert(asks_doubles(inches) && asks_doubles(millimetres) && asks_a_double(active_coils_question));
static_assert(console_io::classify(wire_type_question.spec) == console_io::code_int);

}  // namespace mandrel
