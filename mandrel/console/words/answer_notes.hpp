// What mandrel says on standard error of how it took the answers: a line
// for each thing the operator should know, so that no number is taken
// otherwise than it was meant without a word.
#pragma once

#include <span>

#include "session/session.hpp"

namespace mandrel {

// The notes on a run's answers, in order: on the wire type (only 0 and 1
// are wire types) and the diameters (a negative one describes no spring),
// on each answer that was not taken as typed, and once on the first
// question that the end of input left to its default, unless an earlier
// note told it. Returns whether the end of input has been told.
bool note_answers(std::span<const Answered> answers, bool input_end_told = false);

// On a terminal, an answer that is asked again: "'o.035' is not a number:
// asked again", "'thick' after the wire diameter is not a unit: asked
// again".
[[gnu::cold]] void note_asked_again(const Answered& answered);

}  // namespace mandrel
