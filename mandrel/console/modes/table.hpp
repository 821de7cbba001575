// The table for a wire: the mandrel diameters for music wire and phosphor
// bronze side by side, for round spring diameters over the chart's spring
// indices 5 to 15, as text of at most 79 columns or as CSV.
#pragma once

#include "command_line/command_line.hpp"

namespace mandrel {

// Asks only the wire diameter (or takes it from the command line). Returns
// the exit status: 0 with the table written, 1 when the wire diameter is
// not positive, when its lines would not fit 79 columns, or when output
// was lost.
int run_table(const CommandLine& line, const GivenValues& given);

}  // namespace mandrel
