#pragma once

namespace mandrel {

struct Units;

// The whole run: screen, banner, three questions on stdin and stdout, the
// result line in the given units, and on stderr a word when the spring lies
// outside the chart or no mandrel winds it. Returns the exit status: 0 when
// the result was written, 1 when there is no finite result, standard
// output could not be written (the reason then goes to standard error) or
// a line for standard error was lost.
int run_dialogue(const Units& units);

// The same in inches.
int run_dialogue();

// Whether everything written has reached standard output; when it has not,
// says so on standard error. A run whose output was lost is no success.
bool output_delivered();

// Whether every note and warning reached standard error. A lost one makes
// the run no success too; nothing more is said of it, there being nowhere
// to say it.
bool notes_delivered();

}  // namespace mandrel
