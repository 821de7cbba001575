// What the command line asks of a run, as plain data: the request, the
// mode, the switches, each value as written and as read, and why a command
// line was not taken.
#pragma once

#include <console_io/console_io.hpp>

#include "engine/materials.hpp"
#include "engine/spring_numbers.hpp"
#include "session/question_table.hpp"

namespace mandrel {

// The table for a wire; or for several, each its own.
inline constexpr int table_most_wires = 16;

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
  no_end_type,      // --ends names none of the four
};

// The values given, each read as the answer to its question is (fractions,
// units, a decimal comma) when the option loop takes it: a value that holds
// no number or more than a number and a unit refuses the command line.
struct GivenValue {
  bool given = false;
  double value = 0;
  bool percent = false;  // a tolerance written as a share of the diameter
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
  bool batch = false;   // springs from a CSV, a row of results each
  bool quiet = false;   // no progress line
  bool spring = false;  // the spring's own numbers after the mandrel
  SpringEnds ends = SpringEnds::closed_ground;
  const char* ends_text = nullptr;       // --ends as written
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

}  // namespace mandrel
