#include "answer_notes.hpp"

#include <cstdio>
#include <cstring>

namespace mandrel {

namespace {

using console_io::Taken;

// The length of the UTF-8 character that text begins with when it is a
// whole, well-formed one that a terminal shows as a character; 0 for a
// byte to escape (a control byte, DEL, a C1 control, anything not UTF-8).
int shown_character_length(const unsigned char* text) {
  const unsigned char lead = text[0];
  if (lead >= 0x20 && lead < 0x7F) {
    return 1;
  }
  int length = 0;
  if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4;
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    if ((text[i] & 0xC0U) != 0x80U) {
      return 0;
    }
  }
  // Overlong forms, surrogates and code points beyond U+10FFFF.
  const unsigned char second = text[1];
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second >= 0x90)) {
    return 0;
  }
  // C1 controls, U+0080 to U+009F, which some terminals obey.
  if (lead == 0xC2 && second < 0xA0) {
    return 0;
  }
  return length;
}

// How a byte to escape is shown.
int escape(unsigned char byte, char* into) {
  const char named = byte == '\t' ? 't' : byte == '\r' ? 'r' : byte == '\n' ? 'n' : '\0';
  into[0] = '\\';
  if (named != '\0') {
    into[1] = named;
    return 2;
  }
  constexpr const char* hex = "0123456789abcdef";
  into[1] = 'x';
  into[2] = hex[byte >> 4U];
  into[3] = hex[byte & 0xFU];
  return 4;
}

// One line of at most note_columns columns, built from pieces.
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
    int room = note_columns - columns_ - tail - 2;
    room = room < 8 ? 8 : room;
    char quoted_text[4 * note_columns + 4];
    const int columns = quote_answer(text, room, quoted_text);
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
    std::fwrite(text_, 1, length_, stderr);
  }

 private:
  char text_[4 * note_columns + 8];
  std::size_t length_ = 0;
  int columns_ = 0;
};

// A value as the question's specification shows it, as in its prompt; a
// value too long for a note is given shorter.
struct ShownValue {
  char text[40];
};

ShownValue shown_value(const Question& question, double value) {
  ShownValue shown{};
  if (console_io::vpr_into(shown.text, sizeof shown.text, &value, question.spec) == 0) {
    std::snprintf(shown.text, sizeof shown.text, "%.6g", value);
  }
  return shown;
}

void note_not_a_number(const Answered& answered) {
  const console_io::Answer& answer = answered.answer;
  if (&answered.question == &wire_type_question) {
    const char* tail = " is not a wire type: music wire (0) is used";
    Note().quoted(answer.text, static_cast<int>(std::strlen(tail))).add(tail).write();
    return;
  }
  const ShownValue shown = shown_value(answered.question, answered.question.default_value);
  char tail[96];
  std::snprintf(tail, sizeof tail, " is not a number: the default %s %s is used", shown.text, answered.question.units);
  Note().quoted(answer.text, static_cast<int>(std::strlen(tail))).add(tail).write();
}

void note_converted(const Answered& answered) {
  const console_io::Answer& answer = answered.answer;
  const ShownValue shown = shown_value(answered.question, answered.value);
  char tail[96];
  std::snprintf(tail, sizeof tail, " %s is %s %s", answer.unit, shown.text, answered.question.units);
  Note note;
  char number[4 * note_columns + 4];
  quote_answer(answer.number, note_columns - note.columns() - static_cast<int>(std::strlen(tail)), number);
  note.add(number).add(tail).write();
}

// "'1,234' is read as 1234 mm; write 1.234 for a decimal": the number
// without its comma, and with a point for it; shorter for a number too
// long to be written three times on a line.
void note_ambiguous_comma(const Answered& answered) {
  const console_io::Answer& answer = answered.answer;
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
  note.add("the text after the ").add(answered.question.name).add(" is not read: ");
  note.quoted(answered.answer.text, 0).write();
}

void note_answer(const Answered& answered) {
  const console_io::Answer& answer = answered.answer;
  if (answer.taken == Taken::default_for_no_number) {
    note_not_a_number(answered);
    return;
  }
  if (answer.taken != Taken::typed) {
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

int quote_answer(const char* text, int room, char* quoted) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  int columns = 0;
  std::size_t length = 0;
  constexpr int ellipsis = 3;
  for (std::size_t i = 0; bytes[i] != '\0';) {
    char piece[8];
    int piece_columns = 1;
    std::size_t piece_length = 0;
    const int character = shown_character_length(bytes + i);
    if (character > 0) {
      std::memcpy(piece, bytes + i, static_cast<std::size_t>(character));
      piece_length = static_cast<std::size_t>(character);
      i += piece_length;
    } else {
      piece_columns = escape(bytes[i], piece);
      piece_length = static_cast<std::size_t>(piece_columns);
      ++i;
    }
    // The last piece may take the ellipsis's room; any other must leave it.
    const int needed = bytes[i] == '\0' ? piece_columns : piece_columns + ellipsis;
    if (columns + needed > room) {
      std::memcpy(quoted + length, "...", ellipsis);
      length += ellipsis;
      columns += ellipsis;
      break;
    }
    std::memcpy(quoted + length, piece, piece_length);
    length += piece_length;
    columns += piece_columns;
  }
  quoted[length] = '\0';
  return columns;
}

void note_answers(const Answered& wire_type, const Answered& wire_diameter, const Answered& inside_diameter) {
  bool input_ended = false;
  for (const Answered* answered : {&wire_type, &wire_diameter, &inside_diameter}) {
    if (answered->answer.taken == Taken::default_for_no_input) {
      if (!input_ended) {
        Note().add("the input ended before the ").add(answered->question.name).add(": defaults are used").write();
      }
      input_ended = true;
      continue;
    }
    note_answer(*answered);
    if (answered == &wire_type && answered->answer.taken == Taken::typed && answered->value != 0 &&
        answered->value != 1) {
      char number[16];
      std::snprintf(number, sizeof number, "%d", static_cast<int>(answered->value));
      Note().add("wire type ").add(number).add(" is neither 0 nor 1: music wire (0) is used").write();
    }
    if (answered != &wire_type && answered->value < 0) {
      Note().add("a negative ").add(answered->question.name).add(" describes no spring").write();
    }
  }
}

}  // namespace mandrel
