// A trial winding's correction: after the result, the trial mandrel and
// the diameter the spring wound on it came off with, asked or given, and
// the mandrel that winds the spring wanted on this coil of wire.
#pragma once

#include "engine/spring_numbers.hpp"

#include "engine/spring_outcome.hpp"
#include "session/session.hpp"
#include "words/result_lines.hpp"

namespace mandrel {

// The trial's defaults are the mandrel just printed (as printed) and the
// diameter asked for. Returns 0 with the corrected diameter written (for
// a material after how this coil's springback compares with its table's),
// and the stock sizes for it when asked; 1 with a word and no correction
// when the measurement cannot mean a correction: a spring measured no
// larger than its mandrel, a line that puts the ratio outside 0 to 1 on
// the chart, or a spring so far off (see correction_holds).
int run_trial(Session& session, const SpringRequest& wanted, const PrintedDiameter& printed_mandrel,
              const SpringShape& shape);

}  // namespace mandrel
