// A run's questions: each asked on the screen, or answered by a value the
// command line gave. The screen is set up and the banner written only when
// something is left to ask; a run given every value writes its results
// alone, for a script to read.
#pragma once

#include <initializer_list>
#include <span>

#include "engine/calculation.hpp"
#include "engine/spring_outcome.hpp"
#include "session/session.hpp"

namespace mandrel {

// Opens the run: the screen and the banner, when any of the values that
// the run's questions ask for is not given. With a material the wire type
// is not asked.
Session open_session(const CommandLine& line, const GivenValues& given, std::initializer_list<Value> asked);

// The run's units, and the question a value answers in this run.
const Units& units_of(const CommandLine& line);
const Question& question_of(Value value, const CommandLine& line);

// The value option that gives this spring diameter.
Value spring_value(SpringDiameter diameter);

// Whether an answer's text, as a vin_result keeps it, may have lost its
// end to the cut.
bool may_have_been_cut(const char* answer_text);

// The wire type a word names ("bronze", "Music", "phos"), or -1 when it
// names none, or both.
int wire_type_named(const char* answer);

// The wire type's question, asked or given; its value is the number
// answered (wire_type_of makes the wire type of it), or the wire type a
// word answered names.
Answered ask_wire_type(Session& session);
WireType wire_type_answered(const Answered& answered);

// A spring of this run as the engine takes it: the material or the
// chart, the diameter named, the units, the factor and whether stock
// sizes are wanted; the wire and its values are the answers'.
SpringRequest request_of_run(const Session& session);

// A spring's questions, asked or given and noted: the wire type (unless
// the run has a material), the wire diameter and the value the run is
// about (a spring's diameter, a mandrel's); the request of the run with
// their answers.
SpringRequest ask_spring(Session& session, Value value);

// With --spring, the spring's own questions after its diameter: its
// active coils and its free length, asked or given and noted; its ends and
// any load as the command line gives them.
SpringShape ask_spring_shape(Session& session, const SpringRequest& request);

// The springback of the run's material for this wire, with the factor
// given; a wire outside the material's data gets its note.
Springback springback_of_run(const Session& session, double wire_diameter);

// A length's question, with this default, asked or given. On a terminal
// an answer that holds no number, or text after it (unless more may
// follow, as more wires of a table do), is told and asked again.
Answered ask_length(Session& session, Value value, double default_value, bool text_after = true);
Answered ask_length(Session& session, Value value);  // with the question's default
Answered ask_length_with_more(Session& session, Value value);

// The notes on these answers, on standard error, before anything of the
// results they lead to.
void note(Session& session, std::span<const Answered> answers);

}  // namespace mandrel
