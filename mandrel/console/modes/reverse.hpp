// The spring a mandrel winds: the wire type, the wire diameter and the
// mandrel's diameter, asked or given, and the spring's inside diameter (or
// the outside or mean one the command line names).
#pragma once

#include "command_line/command_line.hpp"
#include "engine/calculation.hpp"
#include "engine/springback.hpp"

namespace mandrel {

// Returns the exit status: 0 with the spring's diameter written, 1 when
// the mandrel winds no spring of this wire (too large for the wire's ratio
// line, or a spring with no inside), when the wire diameter is 0 or the
// values are beyond the calculation's range, or when output was lost.
int run_reverse(const CommandLine& line, const GivenValues& given);

// The root carries a few units of rounding in its last places, from the
// square root and the divisions: the index of a mandrel the forward gave
// for a spring at the chart's end lands within 1e-15 of it, on either side.
inline constexpr double spring_root_rounding = 1e-12;

// Why a mandrel winds nothing, or null when it winds a spring.
const char* no_spring_message(const Springback& springback, double wire_diameter, double mandrel_diameter,
                              const Winding& winding);

}  // namespace mandrel
