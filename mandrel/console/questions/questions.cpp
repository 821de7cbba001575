/*
 * Asks for a run's values, or takes them from the command line, and builds the engine's requests
 * from them. open_session comes first: it sets the units and whether answers come from a terminal,
 * which asked_again consults after each prompt. ask_wire_type and ask_length each return one
 * answer; ask_spring and ask_spring_shape gather several, pass them to note, and copy their values
 * into a request or a shape. The Session carries what has been answered and told from one question
 * to the next.
 */
#include "questions/questions.hpp"
#include "words/answer_notes.hpp"
#include "words/texts.hpp"

#include <screen/scrset.hpp>

#include "engine/text_case.hpp"
#include "words/result_lines.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/system.hpp"

namespace mandrel {

namespace {

bool answers_from_terminal() { return is_terminal(descriptor_of(stdin)); }

// On a terminal, an answer that holds no number, or text that is not read
// (with text_after, any after the number), is told at once under its
// question, which is asked again; through a pipe or from a file the
// answers stand as they come, their notes after the questions.
bool asked_again(Session& session, const Answered& answered, bool text_after) {
  // Without a terminal the answer stands, which also ends the asking loops after one pass: a file
  // at its end would otherwise be asked again without end.
  if (!session.from_terminal) {
    return false;
  }
  const console_io::vin_result& taken = answered.answer;
  const bool again = taken.taken == console_io::taken_as::default_for_no_number ||
                     (text_after && taken.taken == console_io::taken_as::typed && taken.text[0] != '\0');
  if (again) {
    note_asked_again(answered);
  }
  return again;
}

}  // namespace

const Units& units_of(const CommandLine& line) { return units_of(line.metric); }

const Question& question_of(Value value, const CommandLine& line) {
  return question_of(value, units_of(line), line.diameter);
}

Session open_session(const CommandLine& line, const GivenValues& given, std::initializer_list<Value> asked) {
  Session session{line, units_of(line), given};
  session.from_terminal = answers_from_terminal();
  // One missing value is enough to set asks. With a material the wire type is passed over, so a
  // run that lacks nothing else opens no screen.
  for (const Value value : asked) {
    if (value == Value::wire_type && given.material != nullptr) {
      continue;
    }
    session.asks = session.asks || !given.of[static_cast<int>(value)].given;
  }
  // A CSV's questions are asked on standard error, and leave the screen as
  // it is.
  if (session.asks) {
    if (!line.csv) {
      screen::scrset();
    }
    std::fwrite(banner, 1, sizeof banner - 1, stdout);
  }
  return session;
}

Value spring_value(SpringDiameter diameter) {
  switch (diameter) {
    case SpringDiameter::outside:
      return Value::outside_diameter;
    case SpringDiameter::mean:
      return Value::mean_diameter;
    case SpringDiameter::inside:
      break;
  }
  return Value::inside_diameter;
}

bool may_have_been_cut(const char* answer_text) {
  // Kept to 39 bytes, cut before a character of up to 4 that would straddle
  // the cut: one of 36 bytes or more may have lost its end.
  constexpr std::size_t least_cut = 36;
  // A text of 36 bytes and a character of 4 would make 40, one too many, so the character is
  // dropped; 35 and 4 make 39 and still fit.
  return std::strlen(answer_text) >= least_cut;
}

int wire_type_named(const char* answer) {
  // A text that may have been cut names nothing.
  if (may_have_been_cut(answer)) {
    return -1;
  }
  const char* text = answer + std::strspn(answer, " \t");
  std::size_t length = std::strlen(text);
  while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) {
    --length;
  }
  int named = -1;
  // The search goes on after a match: words of one wire type agree, while a text that begins words
  // of both names neither. A blank answer has length 0 and matches nothing.
  for (const WireWord& word : wire_words) {
    if (length > 0 && begins_in_any_case(word.word, text, length)) {
      if (named >= 0 && named != word.wire_type) {
        return -1;
      }
      named = word.wire_type;
    }
  }
  return named;
}

Answered ask_wire_type(Session& session) {
  const GivenValue& given = session.given.of[static_cast<int>(Value::wire_type)];
  const Question& question = wire_type_question;
  if (given.given) {
    return {question, given.answer, given.value, question.default_value};
  }
  for (;;) {
    std::int16_t answer = 0;
    console_io::vin_result taken;
    console_io::vin(question.text, &answer, question.spec, question.default_value, question.units, &taken);
    session.answered = true;
    if (taken.taken == console_io::taken_as::default_for_no_number) {
      const int named = wire_type_named(taken.text);
      if (named >= 0) {
        answer = static_cast<std::int16_t>(named);
        // The word counts as the answer, so the result marked as holding no number is replaced
        // before asked_again looks at it.
        taken = console_io::vin_result{};
      }
    }
    const Answered answered = {question, taken, static_cast<double>(answer), question.default_value};
    if (!asked_again(session, answered, true)) {
      return answered;
    }
  }
}

WireType wire_type_answered(const Answered& answered) {
  return wire_type_of(static_cast<std::int16_t>(answered.value));
}

SpringRequest request_of_run(const Session& session) {
  SpringRequest request;
  request.material = session.given.material;
  request.diameter = session.line.diameter;
  request.in_millimetres = session.line.metric;
  request.springback_factor = session.given.springback;
  // 0 stands for no stock sizes; with --stock a run in inches passes 64 and one in millimetres 10.
  request.stock_parts = session.line.stock ? session.units.stock_parts : 0;
  return request;
}

SpringRequest ask_spring(Session& session, Value value) {
  SpringRequest request = request_of_run(session);
  if (session.given.material != nullptr) {
    // A braced list is evaluated from left to right, so the wire diameter is asked first, and the
    // indexes below follow the same order.
    const Answered answers[] = {ask_length(session, Value::wire_diameter), ask_length(session, value)};
    note(session, answers);  // said before anything of the result, which they explain
    request.wire_diameter = answers[0].value;
    request.value = answers[1].value;
    return request;
  }
  const Answered answers[] = {ask_wire_type(session), ask_length(session, Value::wire_diameter),
                              ask_length(session, value)};
  note(session, answers);
  request.wire_type = wire_type_answered(answers[0]);
  request.wire_diameter = answers[1].value;
  request.value = answers[2].value;
  return request;
}

SpringShape ask_spring_shape(Session& session, const SpringRequest& request) {
  const Answered answers[] = {ask_length(session, Value::active_coils), ask_length(session, Value::free_length)};
  note(session, answers);
  SpringShape shape;
  shape.wire = request.wire_diameter;
  // The request's value is taken as the diameter that request.diameter names: an inside diameter
  // of 0.203 on wire of 0.04 means a mean diameter of 0.243.
  shape.mean = mean_diameter_of(request.diameter, request.value, request.wire_diameter);
  shape.active_coils = answers[0].value;
  shape.free_length = answers[1].value;
  shape.ends = session.line.ends;
  const GivenValue& load = session.given.of[static_cast<int>(Value::load)];
  // Tells a load left out from one given as 0, since both leave the value at 0.
  shape.has_load = load.given;
  shape.load = load.value;
  return shape;
}

Springback springback_of_run(const Session& session, double wire_diameter) {
  SpringRequest request = request_of_run(session);
  request.wire_diameter = wire_diameter;
  const Springback springback = springback_of(request);
  if (strength_extrapolated(springback)) {
    say_extrapolated(springback);
  }
  return springback;
}

// The default is a parameter because a trial's questions have only a placeholder of 0 in the
// table. The answer returned records the default passed here, not the table's.
Answered ask_length(Session& session, Value value, double default_value, bool text_after) {
  const GivenValue& given = session.given.of[static_cast<int>(value)];
  const Question& question = question_of(value, session.line);
  if (given.given) {
    return {question, given.answer, given.value, default_value};
  }
  for (;;) {
    double answer = 0;
    console_io::vin_result taken;
    console_io::vin(question.text, &answer, question.spec, default_value, question.units, &taken);
    session.answered = true;
    const Answered answered = {question, taken, answer, default_value};
    if (!asked_again(session, answered, text_after)) {
      return answered;
    }
  }
}

Answered ask_length(Session& session, Value value) {
  return ask_length(session, value, question_of(value, session.line).default_value);
}

Answered ask_length_with_more(Session& session, Value value) {
  // With false, text after the first number does not cause a new question and stays in the result
  // for the caller; an answer with no number is still asked again on a terminal.
  return ask_length(session, value, question_of(value, session.line).default_value, false);
}

void note(Session& session, std::span<const Answered> answers) {
  // The flag goes in and comes back, so later calls know whether the end of the input has been
  // told.
  session.input_end_told = note_answers(answers, session.input_end_told);
}

}  // namespace mandrel
