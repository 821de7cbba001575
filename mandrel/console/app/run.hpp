// The whole program once the platform is set up: the command line read,
// then help, the version, a refusal, or the run of the mode it names.
#pragma once

namespace mandrel {

// Returns the exit status: that of the mode run, 0 for help and the
// version, 2 for a command line that was not taken.
int run(int argc, const char* const* argv);

}  // namespace mandrel
