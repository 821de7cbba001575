/*
 * Sends each note to one of two places: standard error, or the KeptNotes that keep_notes last set.
 * The formatted, quoted and file forms build their lines in local arrays and end in say, which
 * alone makes that choice. The pointer behind it is shared and owns nothing, so a buffer must stay
 * alive until keep_notes is called with another or with null.
 */
#include "words/note_lines.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "text/quoted_text.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

KeptNotes* kept_notes = nullptr;

void keep(KeptNotes& kept, const char* line, std::size_t length) {
  const std::size_t start = std::strlen(note_start);
  if (length >= start && std::strncmp(line, note_start, start) == 0) {
    line += start;
    length -= start;
  }
  if (length > 0 && line[length - 1] == '\n') {
    --length;
  }
  constexpr const char* apart = "; ";
  const std::size_t gap = kept.count > 0 ? std::strlen(apart) : 0;
  // Equality counts as full because the terminator needs a byte: 640 bytes hold at most 639
  // characters. A note that does not fit is dropped whole, and a shorter one after it may still go
  // in.
  if (kept.length + gap + length >= sizeof kept.text) {
    kept.cut = true;
    return;
  }
  // For the first note gap is 0, so this copies nothing and the text starts without a separator.
  std::memcpy(kept.text + kept.length, apart, gap);
  std::memcpy(kept.text + kept.length + gap, line, length);
  kept.length += gap + length;
  kept.text[kept.length] = '\0';
  ++kept.count;
}

}  // namespace

void say(const char* line, std::size_t length) {
  if (kept_notes != nullptr) {
    keep(*kept_notes, line, length);
  } else {
    std::fwrite(line, 1, length, stderr);
  }
}

void say(const char* line) { say(line, std::strlen(line)); }

// C's variadic form, so that the compiler checks each call's arguments
// against its format as it does printf's.
void say_formatted(const char* format, ...) {  // NOLINT(cert-dcl50-cpp)
  char line[4 * line_columns + 8];
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  // vsnprintf returns the length the whole text wanted, which can exceed the array; the length
  // passed on is held to what was stored. A negative return, a failed conversion, says nothing.
  if (length > 0) {
    say(line, static_cast<std::size_t>(length) < sizeof line ? static_cast<std::size_t>(length) : sizeof line - 1);
  }
}

void say_around_quoted(const char* before, const char* text, const char* after, int least_room) {
  const int around = static_cast<int>(std::strlen(note_start) + std::strlen(before) + std::strlen(after));
  const int room = line_columns - around > least_room ? line_columns - around : least_room;
  char quoted[4 * line_columns + 4];
  quote_text(text, room < line_columns ? room : line_columns, quoted);
  say_formatted("%s%s%s%s\n", note_start, before, quoted, after);
}

void say_about_file(const char* path, int line, const char* message) {
  // A name shown whole where a line holds it: beside the message, or on a
  // line of its own; one longer than that is cut with "..." on its own.
  const int alone_room = line_columns - static_cast<int>(std::strlen(note_start)) - 3;
  char quoted[4 * line_columns + 4];
  const int columns = quote_text(path, alone_room, quoted);
  char at[24] = "";
  if (line > 0) {
    std::snprintf(at, sizeof at, ":%d", line);
  }
  // The first 2 is the pair of quotes, the second the ": " before the message. The name counts by
  // its columns, not its bytes.
  const std::size_t around = std::strlen(note_start) + 2 + std::strlen(at) + 2 + std::strlen(message);
  if (static_cast<std::size_t>(columns) + around <= static_cast<std::size_t>(line_columns)) {
    say_formatted("%s'%s'%s: %s\n", note_start, quoted, at, message);
    return;
  }
  say_formatted("%s'%s':\n", note_start, quoted);
  if (line > 0) {
    say_formatted("%sline %d: %s\n", note_start, line, message);
  } else {
    say_formatted("%s%s\n", note_start, message);
  }
}

void keep_notes(KeptNotes* kept) {
  kept_notes = kept;
  if (kept != nullptr) {
    kept->length = 0;
    kept->count = 0;
    kept->cut = false;
    kept->text[0] = '\0';
  }
}

}  // namespace mandrel
