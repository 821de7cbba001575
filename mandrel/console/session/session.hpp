// A run in the console as plain data: the command line it was given, the
// units it asks and prints in, and what has been said so far; and a
// question as it was answered.
#pragma once

#include <console_io/console_io.hpp>

#include "session/run_options.hpp"
#include "session/units.hpp"

namespace mandrel {

struct Session {
  const CommandLine& line;
  const Units& units;
  const GivenValues& given;
  bool asks = false;            // the screen was set up for questions
  bool answered = false;        // an answer was typed since the last result line
  bool input_end_told = false;  // a note said that the input had ended
  bool from_terminal = false;   // answers are typed: one that cannot be taken is asked again
};

// A question as it was answered, typed or given on the command line: how,
// the value it left, and the default it had.
struct Answered {
  const Question& question;
  console_io::vin_result answer;
  double value;
  double default_value;
};

}  // namespace mandrel
