#include "words/answer_notes.hpp"
#include "words/texts.hpp"

#include "text/quoted_text.hpp"
#include "words/note_lines.hpp"
#include "words/result_lines.hpp"

#include <cstdio>
#include <cstring>

namespace mandrel {

namespace {

using console_io::taken_as;

// The notes that name a question, around its name.
constexpr const char* input_ended_start = "the input ended before the ";
constexpr const char* input_ended_end = ": defaults are used";
constexpr const char* text_left_start = "the text after the ";
constexpr const char* text_left_end = " is not read: ";
constexpr int least_quoted_columns = 8;  // of an answer in a note

constexpr int length_of(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return length;
}

constexpr int longest_name(const Units& units) {
  int longest = length_of(units.wire_diameter.name);
  for (const Question* question : {&units.mandrel_diameter, &units.trial_diameter}) {
    longest = longest < length_of(question->name) ? length_of(question->name) : longest;
  }
  for (int i = 0; i < spring_diameters; ++i) {
    for (const Question* question : {&units.spring_diameter[i], &units.measured_diameter[i]}) {
      longest = longest < length_of(question->name) ? length_of(question->name) : longest;
    }
  }
  return longest;
}

// Every question's name leaves its notes within a line: the end of input
// whole, the text left with room for the answer quoted.
constexpr int longest_question_name = longest_name(inches) > longest_name(millimetres) ? longest_name(inches)
                                                                                       : longest_name(millimetres);
static_assert(length_of(note_start) + length_of(input_ended_start) + longest_question_name +
                  length_of(input_ended_end) <=
              line_columns);
static_assert(length_of(note_start) + length_of(text_left_start) + longest_question_name + length_of(text_left_end) +
                  2 + least_quoted_columns <=
              line_columns);

// One line of at most line_columns columns, built from pieces.
class Note {
 public:
  Note() { add(note_start); }

  // A text of the program's own: ASCII, one column a byte.
  Note& add(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length_ + length < sizeof text_) {
      std::memcpy(text_ + length_, text, length);
      length_ += length;
      columns_ += static_cast<int>(length);
    }
    return *this;
  }

  // An answer's text between quotes, cut to leave `tail` columns after it.
  Note& quoted(const char* text, int tail) {
    int room = line_columns - columns_ - tail - 2;
    room = room < least_quoted_columns ? least_quoted_columns : room;
    char quoted_text[4 * line_columns + 4];
    const int columns = quote_text(text, room, quoted_text);
    add("'");
    const std::size_t length = std::strlen(quoted_text);
    if (length_ + length < sizeof text_) {
      std::memcpy(text_ + length_, quoted_text, length);
      length_ += length;
      columns_ += columns;
    }
    return add("'");
  }

  [[nodiscard]] int columns() const { return columns_; }

  void write() {
    text_[length_++] = '\n';
    say(text_, length_);
  }

 private:
  char text_[4 * line_columns + 8];
  std::size_t length_ = 0;
  int columns_ = 0;
};

// A value as the question's specification shows it, as in its prompt; a
// value too long for a note is given shorter.
struct NoteValue {
  char text[40];
};

NoteValue shown_value(const Question& question, double value) {
  NoteValue shown{};
  if (console_io::vpr_into(shown.text, sizeof shown.text, &value, question.spec) == 0) {
    std::snprintf(shown.text, sizeof shown.text, "%.6g", value);
  }
  // Not 0 where the value is not: its shortest text that reads back.
  if (value != 0 && shows_zero(shown.text)) {
    std::snprintf(shown.text, sizeof shown.text, "%.39s", in_full(value).text);
  }
  return shown;
}

void note_not_a_number(const Answered& answered) {
  const console_io::vin_result& answer = answered.answer;
  if (&answered.question == &wire_type_question) {
    const char* tail = " is not a wire type: music wire (0) is used";
    Note().quoted(answer.text, static_cast<int>(std::strlen(tail))).add(tail).write();
    return;
  }
  const NoteValue shown = shown_value(answered.question, answered.default_value);
  char tail[96];
  std::snprintf(tail, sizeof tail, " is not a number: the default %s %s is used", shown.text, answered.question.units);
  // A default too long to stand beside the answer (a trial's, taken from
  // a huge result) is left to its prompt, which showed it.
  if (length_of(note_start) + static_cast<int>(std::strlen(tail)) + 2 + least_quoted_columns > line_columns) {
    std::snprintf(tail, sizeof tail, " is not a number: the default is used");
  }
  Note().quoted(answer.text, static_cast<int>(std::strlen(tail))).add(tail).write();
}

void note_converted(const Answered& answered) {
  const console_io::vin_result& answer = answered.answer;
  const NoteValue shown = shown_value(answered.question, answered.value);
  char tail[96];
  std::snprintf(tail, sizeof tail, " %s is %s %s", answer.unit, shown.text, answered.question.units);
  Note note;
  char number[4 * line_columns + 4];
  quote_text(answer.number, line_columns - note.columns() - static_cast<int>(std::strlen(tail)), number);
  note.add(number).add(tail).write();
}

// "'1,234' is read as 1234 mm; write 1.234 for a decimal": the number
// without its comma, and with a point for it; shorter for a number too
// long to be written three times on a line.
void note_ambiguous_comma(const Answered& answered) {
  const console_io::vin_result& answer = answered.answer;
  constexpr std::size_t longest_written_out = 10;
  if (std::strlen(answer.number) > longest_written_out) {
    const char* tail = " is read with a digit group; write a point for a decimal";
    Note().quoted(answer.number, static_cast<int>(std::strlen(tail))).add(tail).write();
    return;
  }
  char grouped[sizeof answer.number];
  char decimal[sizeof answer.number];
  std::size_t length = 0;
  for (const char* c = answer.number; *c != '\0'; ++c) {
    if (*c != ',') {
      grouped[length++] = *c;
    }
  }
  grouped[length] = '\0';
  std::memcpy(decimal, answer.number, sizeof decimal);
  if (char* comma = std::strchr(decimal, ','); comma != nullptr) {
    *comma = '.';
  }
  Note()
      .quoted(answer.number, 0)
      .add(" is read as ")
      .add(grouped)
      .add(" ")
      .add(answered.question.units)
      .add("; write ")
      .add(decimal)
      .add(" for a decimal")
      .write();
}

void note_text_left(const Answered& answered) {
  Note note;
  note.add(text_left_start).add(answered.question.name).add(text_left_end);
  note.quoted(answered.answer.text, 0).write();
}

// A wire type that is neither 0 nor 1, or a number beyond 16 bits that
// was read as its low 16 bits.
void note_wire_type(const Answered& answered) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", static_cast<int>(answered.value));
  const char* wire = answered.value == 1 ? ": phosphor bronze (1)" : ": music wire (0)";
  if (answered.answer.wrapped) {
    // "wire type '65537' is read as 1 in 16 bits: phosphor bronze (1)"
    char tail[64];
    std::snprintf(tail, sizeof tail, " is read as %s in 16 bits%s", number, wire);
    Note().add("wire type ").quoted(answered.answer.number, static_cast<int>(std::strlen(tail))).add(tail).write();
    return;
  }
  if (answered.value != 0 && answered.value != 1) {
    Note().add("wire type ").add(number).add(" is neither 0 nor 1").add(wire).add(" is used").write();
  }
}

// "too long a line for the wire diameter: the default 0.04 in is used",
// the default left out where it would not fit.
void note_too_long(const Answered& answered) {
  const NoteValue shown = shown_value(answered.question, answered.default_value);
  char tail[96];
  std::snprintf(tail, sizeof tail, ": the default %s%s%s is used", shown.text,
                *answered.question.units == '\0' ? "" : " ", answered.question.units);
  Note note;
  note.add("too long a line for the ").add(answered.question.name);
  note.add(note.columns() + static_cast<int>(std::strlen(tail)) <= line_columns ? tail : ": its default is used")
      .write();
}

void note_answer(const Answered& answered) {
  const console_io::vin_result& answer = answered.answer;
  if (answer.taken == taken_as::default_for_no_number) {
    note_not_a_number(answered);
    return;
  }
  if (answer.taken != taken_as::typed) {
    return;
  }
  if (answer.converted) {
    note_converted(answered);
  }
  if (answer.ambiguous_comma) {
    note_ambiguous_comma(answered);
  }
  if (answer.text[0] != '\0') {
    note_text_left(answered);
  }
}

}  // namespace

void note_asked_again(const Answered& answered) {
  const console_io::vin_result& answer = answered.answer;
  constexpr const char* again = ": asked again";
  if (answer.taken == taken_as::default_for_no_number) {
    const char* what = &answered.question == &wire_type_question ? " is not a wire type" : " is not a number";
    char tail[64];
    std::snprintf(tail, sizeof tail, "%s%s", what, again);
    Note().quoted(answer.text, static_cast<int>(std::strlen(tail))).add(tail).write();
    return;
  }
  char tail[96];
  std::snprintf(tail, sizeof tail, " after the %s is not a unit%s", answered.question.name, again);
  Note().quoted(answer.text, static_cast<int>(std::strlen(tail))).add(tail).write();
}

bool note_answers(std::span<const Answered> answers, bool input_end_told) {
  bool input_ended = input_end_told;
  for (const Answered& answered : answers) {
    const bool wire_type = &answered.question == &wire_type_question;
    if (answered.answer.taken == taken_as::default_for_no_input) {
      if (!input_ended) {
        Note().add(input_ended_start).add(answered.question.name).add(input_ended_end).write();
      }
      input_ended = true;
      continue;
    }
    if (answered.answer.taken == taken_as::default_for_too_long) {
      note_too_long(answered);
      continue;
    }
    note_answer(answered);
    if (wire_type && answered.answer.taken == taken_as::typed) {
      note_wire_type(answered);
    }
    if (!wire_type && answered.value < 0) {
      Note().add("a negative ").add(answered.question.name).add(" describes no spring").write();
    }
  }
  return input_ended;
}

}  // namespace mandrel
