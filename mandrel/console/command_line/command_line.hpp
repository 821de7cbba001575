// What the command line asks of a run, read once by the C library's
// getopt_long, after the GNU conventions: short options bundle ("-me"),
// long ones may be abbreviated while they stay unambiguous ("--met"), a
// value follows "=" or stands in the next argument, and "--" ends the
// options. Each value is read as the loop hands it over.
#pragma once

#include "engine/materials.hpp"
#include "session/run_options.hpp"

namespace mandrel {

// Help and version win over a run; an argument that cannot be read (an
// unknown, ambiguous or incomplete option, or a value that holds no number
// or no factor) over everything, and the first of them is the one told.
// The options of a run are then checked against each other.
CommandLine read_command_line(int argc, const char* const* argv);

// The material --material names, among the shop's when a file gave them:
// a key that names none, or several, refuses the command line.
void find_given_material(CommandLine& line, const ShopMaterials* shop = nullptr);

}  // namespace mandrel
