// A command line that is not taken: the refusal kept in it as it is read,
// and the one line of at most 79 columns that tells it on standard error.
#pragma once

#include "session/run_options.hpp"

namespace mandrel {

// Keeps the refusal (the first is the one told) and ends the reading:
// returns false.
bool refuse(CommandLine& line, Refusal refusal, const char* argument, const char* option = nullptr,
            const char* other_option = nullptr);

[[gnu::cold]] void report_refusal(const CommandLine& line);

}  // namespace mandrel
