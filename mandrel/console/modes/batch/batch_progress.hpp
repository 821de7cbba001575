// A batch's progress line: on a terminal, for a file large enough to take
// a while, the rows done, the part of the file read and the rows a second,
// rewritten in place at most ten times a second and cleared at the end.
#pragma once

#include "session/run_options.hpp"

namespace mandrel {

struct Progress {
  bool shown = false;
  long long size = 0;
  double started = 0;
  double written = 0;
  bool drawn = false;
};

// The progress of a run that reads this descriptor.
Progress progress_for(const CommandLine& line, int descriptor);

// After a row: the line redrawn, when it is due.
void show_progress(Progress& progress, long long rows, long long bytes);

void clear_progress(const Progress& progress);

}  // namespace mandrel
