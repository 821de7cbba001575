#include "command_line/option_values.hpp"

#include <cstdint>
#include <cstring>

#include "command_line/refusals.hpp"
#include "engine/text_case.hpp"
#include "engine/trial_correction.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

// A wire type: 0 or 1 as typed (no number that 16 bits cut to one), or
// the wire's name in any case.
bool read_wire_type(const char* text, GivenValue& given) {
  for (int type = 0; type < 2; ++type) {
    if (same_text_any_case(text, wire_type_names[type])) {
      given.value = type;
      return true;
    }
  }
  std::int16_t type = -1;
  console_io::vin_given(text, &type, wire_type_question.spec, 0, "", &given.answer);
  given.value = type;
  return given.answer.as_typed() && (type == 0 || type == 1);
}

// A length: a number, and at most a unit after it.
bool read_length(const char* text, const Question& question, GivenValue& given) {
  console_io::vin_given(text, &given.value, question.spec, question.default_value, question.units, &given.answer);
  return given.answer.taken == console_io::taken_as::typed && given.answer.text[0] == '\0';
}

// A share of a diameter, "2%" or "2 %": false, with nothing taken, for a
// text that is no number followed by a per cent sign alone.
bool read_percent(const char* text, GivenValue& given) {
  double share = 0;
  console_io::vin_result answer;
  console_io::vin_given(text, &share, "lf", 0, "", &answer);
  if (answer.taken != console_io::taken_as::typed || std::strcmp(answer.text, "%") != 0) {
    return false;
  }
  given.value = share;
  given.percent = true;
  given.answer = answer;
  return true;
}

}  // namespace

// The question's measured diameter differs only in its words, which the
// reading does not use.
bool read_value(const CommandLine& line, Value value, const char* text, GivenValue& given) {
  given.given = true;
  if (value == Value::wire_type) {
    return read_wire_type(text, given);
  }
  return value == Value::tolerance && read_percent(text, given)
             ? true
             : read_length(text, question_of(value, units_of(line.metric), line.diameter), given);
}

namespace {

bool read_factor(CommandLine& line, const char* text) {
  console_io::vin_result answer;
  double factor = 0;
  console_io::vin_given(text, &factor, "lf", 1, "", &answer);
  if (answer.taken != console_io::taken_as::typed || answer.text[0] != '\0' ||
      !(factor >= least_springback_factor && factor <= most_springback_factor)) {
    return refuse(line, Refusal::not_a_factor, text, name_of(Option::springback));
  }
  line.given.springback = factor;
  return true;
}

// A length given before --metric was read in inches: it is read again,
// as the millimetres it stands for unless its own unit says otherwise.
bool read_lengths_again(CommandLine& line) {
  for (int i = 0; i < value_count; ++i) {
    const auto value = static_cast<Value>(i);
    if (value != Value::wire_type && line.values[i] != nullptr &&
        !read_value(line, value, line.values[i], line.given.of[i])) {
      return refuse(line, Refusal::no_number, line.values[i], name_of(value));
    }
  }
  for (int i = 0; i < line.more_wire_count; ++i) {
    GivenValue wire;
    if (!read_value(line, Value::wire_diameter, line.more_wires[i], wire)) {
      return refuse(line, Refusal::no_number, line.more_wires[i], name_of(Value::wire_diameter));
    }
    line.given.more_wires[i] = wire.value;
  }
  return true;
}

}  // namespace

namespace {

// --ends: one of the four end types, by its name in any case.
bool read_ends(CommandLine& line, const char* text) {
  if (spring_ends_named(text, line.ends)) {
    return true;
  }
  return refuse(line, Refusal::no_end_type, text, name_of(Option::ends));
}

}  // namespace

bool read_option_value(CommandLine& line, const OptionName& option, const char* text) {
  switch (option.option) {
    case Option::value:
      if (!read_value(line, option.value, text, line.given.of[static_cast<int>(option.value)])) {
        return refuse(line, Refusal::no_number, text, option.name);
      }
      return true;
    case Option::springback:
      return read_factor(line, text);
    case Option::ends:
      return read_ends(line, text);
    case Option::metric:
      return read_lengths_again(line);
    default:
      return true;
  }
}

}  // namespace mandrel
