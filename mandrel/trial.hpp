// A trial winding's correction: after the result, the trial mandrel and
// the diameter the spring wound on it came off with, asked or given, and
// the mandrel that winds the spring wanted on this coil of wire.
#pragma once

#include "calculation.hpp"
#include "questions.hpp"
#include "result_lines.hpp"

namespace mandrel {

// The trial's defaults are the mandrel just printed (as printed) and the
// diameter asked for. Returns 0 with the corrected diameter written, 1
// with a word and no correction when the measurement cannot fix a line:
// a spring measured no larger than its mandrel, or a line that puts the
// ratio outside 0 to 1 on the chart.
int run_trial(Session& session, const Spring& wanted, const PrintedDiameter& printed_mandrel);

}  // namespace mandrel
