// What the command line asks of a run, read once by the C library's
// getopt_long, after the GNU conventions: short options bundle ("-me"),
// long ones may be abbreviated while they stay unambiguous ("--met"), a
// value follows "=" or stands in the next argument, and "--" ends the
// options. Each value is read as the loop hands it over.
#pragma once

#include <console_io/console_io.hpp>

#include "constants.hpp"
#include "materials.hpp"
#include "question_table.hpp"

namespace mandrel {

enum class Request { run, help, version, materials, wrong_argument };

// What a run works out: the mandrel for a spring (the dialogue), the
// table of them for a wire, or the spring a mandrel winds.
enum class Mode { dialogue, table, reverse };

// Why a command line was not taken.
enum class Refusal {
  none,
  unknown,          // no option of that name, or an operand
  ambiguous,        // an abbreviation of more than one option
  needs_a_value,    // a value option at the end of the line
  takes_no_value,   // "--metric=1"
  no_number,        // a value that holds no number, or more than a number and a unit
  conflict,         // two options that exclude each other
  needs_an_option,  // a value option without the mode it belongs to
  no_material,      // --material names none, or several
  not_a_factor,     // --springback outside 0.25 to 4
  given_twice,      // a value option given a second time (a table's wire, the 17th)
  needs_one_wire,   // a table's stock sizes for both wire types
};

// The values given, each read as the answer to its question is (fractions,
// units, a decimal comma) when the option loop takes it: a value that holds
// no number or more than a number and a unit refuses the command line.
struct GivenValue {
  bool given = false;
  double value = 0;
  console_io::vin_result answer;
};
struct GivenValues {
  GivenValue of[value_count];
  double more_wires[table_most_wires - 1] = {};  // a table's, after the first
  int more_wire_count = 0;
  const Material* material = nullptr;  // null: the chart; found once the shop's file is read
  double springback = 1;               // the factor on the table's strain
};

struct CommandLine {
  Request request = Request::run;
  Mode mode = Mode::dialogue;
  SpringDiameter diameter = SpringDiameter::inside;  // the diameter asked, or shown
  bool metric = false;
  bool csv = false;
  bool stock = false;
  bool trial = false;
  bool explain = false;
  bool batch = false;                    // springs from a CSV, a row of results each
  bool quiet = false;                    // no progress line
  const char* input = nullptr;           // --input's file, as written
  const char* values[value_count] = {};  // each value as written; null when not given
  const char* material = nullptr;        // --material's key, --materials-file's name and
  const char* materials_file = nullptr;  // --springback's factor, as written
  const char* springback = nullptr;
  // A table's wires after the first, each --wire-diameter as written.
  const char* more_wires[table_most_wires - 1] = {};
  int more_wire_count = 0;
  GivenValues given;  // the values read, the factor, and the material once found

  // A command line that was not taken: why, the argument or value refused,
  // and the options it concerns ("--table" and "--reverse").
  Refusal refusal = Refusal::none;
  const char* wrong_argument = nullptr;
  const char* option = nullptr;
  const char* other_option = nullptr;
  const char* candidates[2] = {};  // the first two materials an ambiguous key begins
};

// Help and version win over a run; an argument that cannot be read (an
// unknown, ambiguous or incomplete option, or a value that holds no number
// or no factor) over everything, and the first of them is the one told.
// The options of a run are then checked against each other.
CommandLine read_command_line(int argc, const char* const* argv);

// The material --material names, among the shop's when a file gave them:
// a key that names none, or several, refuses the command line.
void find_given_material(CommandLine& line, const ShopMaterials* shop = nullptr);

// The texts the requests write: the usage on stdout, the version's first
// line, and one line of at most 79 columns on stderr for a command line
// that was not taken.
[[gnu::cold]] void write_usage();
[[gnu::cold]] void write_version();
[[gnu::cold]] void report_refusal(const CommandLine& line);

}  // namespace mandrel
