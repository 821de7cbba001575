// The values options give, each read as the answer to its question is
// (fractions, units, a decimal comma) as soon as the option loop takes it.
#pragma once

#include "command_line/options.hpp"
#include "session/run_options.hpp"

namespace mandrel {

// A value in the run's units as they stand; false when it holds no
// number, or more than a number and a unit.
bool read_value(const CommandLine& line, Value value, const char* text, GivenValue& given);

// What an option's value gives the run: a value read, --springback's
// factor, or, for --metric, the lengths already given read again in
// millimetres. False, with the refusal kept, for one that cannot be read.
bool read_option_value(CommandLine& line, const OptionName& option, const char* text);

}  // namespace mandrel
