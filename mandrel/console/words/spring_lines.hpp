// The spring's own numbers after the mandrel's lines: its rate, coils,
// solid height and pitch, the turns to wind, the wire's length and the
// stress at solid, a load's, and what is said of them.
#pragma once

#include "engine/spring_numbers.hpp"
#include "engine/spring_outcome.hpp"
#include "session/session.hpp"

namespace mandrel {

// The lines of a spring that has its numbers, on standard output, and the
// notes on standard error: a stress over the material's allowable, a load
// past solid, a free length that buckles.
void write_spring_numbers(const Session& session, const SpringShape& shape, const SpringWire& wire,
                          const SpringNumbers& numbers);

// Why a spring has no numbers, said; the status to end with (2 for values
// that describe no spring, 1 for numbers beyond range).
int report_no_spring_numbers(const Session& session, const SpringShape& shape, SpringFault fault);

// Whether the run's wire has what a spring's numbers need: a material whose
// data gives no G for each of its bands has no rate (said).
bool has_spring_data(const GivenValues& given);

// The spring's numbers on the mandrel it is wound on, written or why not
// said; the status they end the run with.
int give_spring_numbers(const Session& session, const SpringRequest& request, const SpringShape& shape,
                        double mandrel_diameter);

}  // namespace mandrel
