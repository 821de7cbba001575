// Standard output set aside for a while: what is written to it goes to
// standard error instead, so that a run whose standard output is data (a
// CSV) can still ask its questions where the operator sees them.
#pragma once

namespace mandrel {

// Flushes standard output and points it at standard error (or, where that
// is closed, at the null device). Returns what brings it back: the
// descriptor it had, or -1 when it could not be set aside.
int set_standard_output_aside();

// Flushes what was written meanwhile and gives standard output its own
// descriptor back.
void bring_standard_output_back(int kept);

}  // namespace mandrel
