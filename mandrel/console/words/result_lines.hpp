// The lines a run ends with: each result with three decimals and its unit,
// the words on standard error about what a result is worth, and the
// message of a run that has none.
#pragma once

#include "engine/spring_outcome.hpp"
#include "session/session.hpp"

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
// the chart (4.9996 is not "5").
void say_off_the_chart(double spring_index);

// A wire outside its material's data has its strength extrapolated:
// "strength extrapolated: music wire is known from 0.004 to 0.256 in".
void say_extrapolated(const Springback& springback);

// What is said of a spring before its result, or before the message that
// it has none: its strength extrapolated, where the notes say so.
void say_before_result(const Reasons& notes, const Springback& springback);

// The line that says a reason: why there is no result, or what a result
// is worth (not positive, beyond the stock sizes counted).
const char* message_of(Reason reason);

// The notes on a result, in the order they are said: off the chart (with
// its index), then not positive.
void say_result_notes(const Reasons& notes, double spring_index);

// After a material's result, the results for a tensile strength 5 % either
// side of its table's: the mandrel for the spring, or the spring the
// mandrel winds, smaller first; for the spring, a word where no coil forms.
void write_strength_range(const Session& session, const StrengthRange& range);
void write_spring_range(const Session& session, const StrengthRange& range);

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
