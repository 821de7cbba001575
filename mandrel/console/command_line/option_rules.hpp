// The rules between a run's options: which exclude each other, which need
// another, and which values a mode asks for. The first rule broken is the
// one told.
#pragma once

#include "command_line/options.hpp"
#include "session/run_options.hpp"

namespace mandrel {

// Checks the options of a run against each other and settles the mode and
// the spring's diameter; false, with the refusal kept, for options that
// do not go together.
bool check_together(CommandLine& line, const Seen& seen);

}  // namespace mandrel
