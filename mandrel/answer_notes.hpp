// What mandrel says on standard error of how it took the answers: a line
// for each thing the operator should know, so that no number is taken
// otherwise than it was meant without a word.
#pragma once

#include <console_io/console_io.hpp>

#include "constants.hpp"

namespace mandrel {

// A question as it was answered: how, and the value it left.
struct Answered {
  const Question& question;
  console_io::Answer answer;
  double value;
};

// The notes on the three answers, in order: the wire type (only 0 and 1
// are wire types) and the two diameters (a negative one describes no
// spring), each answer that was not taken as typed, and once the first
// question that the end of input left to its default.
void note_answers(const Answered& wire_type, const Answered& wire_diameter, const Answered& inside_diameter);

}  // namespace mandrel
