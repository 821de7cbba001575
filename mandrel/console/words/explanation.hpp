// The working shown: after a result, the values the calculation used, a
// line each, so that a reader can check the result by hand.
#pragma once

#include "engine/spring_outcome.hpp"
#include "session/session.hpp"

namespace mandrel {

// Lines on standard output as printf writes them, each whole line folded at
// a blank to fit line_columns, what is left set in by four blanks on the
// lines after it: a long number can make a line wider.
[[gnu::format(printf, 1, 2)]] void write_folded_lines(const char* format, ...);

// The mandrel for a spring: the values read, the mean diameter, the spring
// index, the ratio line, the ratio and the mandrel diameter; for a
// material, its strength and strain, the model's beta and f(beta), the
// coil and the mandrel, and the chart's mandrel where it has a line.
void explain_mandrel(const Session& session, const MandrelOutcome& outcome);

// The spring a mandrel winds: the values read, the line, the mean diameter
// that solves its quadratic, the index, the ratio and the spring's
// diameter.
void explain_spring(const Session& session, const WindingOutcome& outcome);

// A trial's correction: the measured point, the trial's line through it
// (or the coil's strain), and the corrected mandrel.
void explain_trial(const Session& session, const MandrelOutcome& outcome);

// The spring's own numbers, each formula with the values it took: the
// wire's G, the rate, the coils and solid height by the ends, the pitch,
// the turns to wind, the stress at solid and the buckling length.
void explain_spring_numbers(const Session& session, const SpringShape& shape, const SpringWire& wire,
                            const SpringNumbers& numbers, double mandrel_diameter);

// A table's lines: each wire's ratio line (or the material's strain) and
// how a row is worked out.
void explain_table(const Session& session, const Springback* springback, SpringDiameter diameter);

}  // namespace mandrel
