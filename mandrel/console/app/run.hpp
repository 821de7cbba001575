// The whole program once the platform is set up: the command line read,
// then help, the version, a refusal, or the run of the mode it names.
#pragma once

#include "engine/materials.hpp"
#include "session/run_options.hpp"

namespace mandrel {

// Returns the exit status: that of the mode run, 0 for help and the
// version, 2 for a command line that was not taken.
int run(int argc, const char* const* argv);

// The material --material names, found (among the shop's, when a file gave
// them); false, with the refusal said, for a key that names none or
// several.
bool take_given_material(CommandLine& line, const ShopMaterials* shop);

// A run of one of the modes that work springs out, once the command line
// is taken and its material found: the dialogue (with its trial), the
// reverse or the table.
int run_spring_mode(const CommandLine& line);

}  // namespace mandrel
