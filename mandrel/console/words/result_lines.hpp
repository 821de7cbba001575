// The lines a run ends with: each result with three decimals and its unit,
// the words on standard error about what a result is worth, and the
// message of a run that has none.
#pragma once

#include "questions/questions.hpp"

namespace mandrel {

// A diameter as a result line shows it, to three decimals.
struct PrintedDiameter {
  char text[400];  // "%.3f" of -DBL_MAX has 313 characters
};
PrintedDiameter printed(double diameter);

// A value as the prompts show one, with the fewest decimals that give it
// back ("0.04", "0.9048153"); one that this would show as 0, though it is
// not, is shown in full ("1e-12").
struct ShownValue {
  char text[48];
};
ShownValue shown(double value);

// A value in full: the shortest text that reads back as it, in fixed point
// ("10", "3.5909199999999997") while twenty decimals do, else with an
// exponent ("1e-12"), as the CSV writes it.
ShownValue in_full(double value);

// Whether a value's text shows nothing but zeros ("0", "-0.000", "0,000").
bool shows_zero(const char* text);

// "label = 0.180 in", on a line of its own: after an empty line when an
// answer was typed since the last result line (the operator's answer
// ended its line). Returns the diameter as shown.
PrintedDiameter write_result(Session& session, const char* label, double diameter);

// A run that ends without its result: the empty line that would have
// stood before it, so that the message starts a line of its own where
// both streams meet, then the message on standard error.
[[gnu::cold]] void report_no_result(Session& session, const char* message);

// Off the chart the ratio line is an extrapolation: said with the index,
// in three significant digits or as many more as it takes to show it off
// the chart (4.9996 is not "5"). An index worked out with some rounding
// in it is taken as on the chart within that much of its ends, a relative
// error.
void warn_if_off_the_chart(double spring_index, double rounding = 0);

// A wire outside its material's data has its strength extrapolated:
// "strength extrapolated: music wire is known from 0.004 to 0.256 in".
void note_if_extrapolated(const Springback& springback);

// After a material's result, the results for a tensile strength 5 % either
// side of its table's: the mandrel for the spring, or the spring the
// mandrel winds, smaller first.
void write_strength_range(const Session& session, const Spring& spring);
void write_spring_range(const Session& session, const Spring& spring, double mandrel_diameter);

// A mandrel diameter that is not positive winds nothing.
void warn_if_not_positive(double mandrel_diameter);

// Whether everything written has reached standard output; when it has not,
// says so on standard error. A run whose output was lost is no success.
bool output_delivered();

// A write to standard output that failed, with its cause: what
// output_delivered then says, when flushing leaves no cause of its own (the
// write was made by a stream's own flush, when its buffer filled).
void output_failed(int cause);

// Whether every note and warning reached standard error. A lost one makes
// the run no success too; nothing more is said of it, there being nowhere
// to say it.
bool notes_delivered();

// The exit status of a run that got so far: status, unless output or a
// note was lost.
int finished(int status);

}  // namespace mandrel
