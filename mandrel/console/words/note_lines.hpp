// Where a run's notes go. Each is one line, "mandrel: ...\n", said as it
// comes: on standard error, or, while a batch works out one of its rows,
// kept for that row's note column.
#pragma once

#include <cstddef>

namespace mandrel {

// A line of notes as a CSV cell holds it: each note without "mandrel: "
// and its end of line, the notes apart by "; ". A row's notes are a few
// short lines; what would not fit is left out, and cut says so.
struct KeptNotes {
  char text[640] = {};
  std::size_t length = 0;
  int count = 0;
  bool cut = false;
};

// Says one whole line, "mandrel: " and "\n" included.
void say(const char* line);
void say(const char* line, std::size_t length);
// Says the line that format and its arguments make, as printf does.
[[gnu::format(printf, 1, 2)]] void say_formatted(const char* format, ...);

// One line around a text from outside: "mandrel: ", before, the text
// shown safely, after and the line's end. The text gets the columns the
// rest leaves of line_columns, and never fewer than least_room.
void say_around_quoted(const char* before, const char* text, const char* after, int least_room);

// What is wrong with a file, or with a line of it (line above 0):
// "mandrel: 'shop.csv':3: message", the name shown safely and whole where
// a line holds it. Where that passes line_columns the name stands on a
// line of its own (cut with "..." if even that is too short), the message
// ("line 3: message") on the next.
void say_about_file(const char* path, int line, const char* message);

// From here on the notes said go into kept (emptied first); with null,
// to standard error again.
void keep_notes(KeptNotes* kept);

}  // namespace mandrel
