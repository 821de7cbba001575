// The spring a mandrel winds: the wire type, the wire diameter and the
// mandrel's diameter, asked or given, and the spring's inside diameter (or
// the outside or mean one the command line names).
#pragma once

#include "session/run_options.hpp"

namespace mandrel {

// Returns the exit status: 0 with the spring's diameter written, 1 when
// the mandrel winds no spring of this wire (too large for the wire's ratio
// line, or a spring with no inside), when the wire diameter is 0 or the
// values are beyond the calculation's range, or when output was lost.
int run_reverse(const CommandLine& line, const GivenValues& given);

}  // namespace mandrel
