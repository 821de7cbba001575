// The screen on an ECMA-48 terminal (xterm and its kin).
//
// The dialogue writes through C's stdout, so these sequences go there too,
// in order with everything else it writes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "backend.hpp"

namespace screen::backend {

namespace {

// The PC palette lists its colours blue-first (1 blue, 2 green, 4 red), the
// terminal's red-first (1 red, 2 green, 4 blue); the eight bright colours
// follow the eight normal ones in both.
constexpr int terminal_colour[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Select Graphic Rendition parameter for a palette index: 30-37 and 40-47
// for the normal colours, 90-97 and 100-107 for the bright ones.
int rendition(int palette_index, int normal_base, int bright_base) {
  const int colour = terminal_colour[palette_index & 15];
  return colour < 8 ? normal_base + colour : bright_base + colour - 8;
}

constexpr const char* default_rendition = "\x1b[0m";

// A terminal that says it takes no escape sequences at all.
bool is_dumb_terminal() {
  const char* term = std::getenv("TERM");
  return term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0;
}

}  // namespace

bool is_terminal() { return isatty(STDOUT_FILENO) == 1 && !is_dumb_terminal(); }

// The xterm window-size request: 25 rows, 80 columns. A terminal that does
// not take it stays as it is.
void select_text_mode() { std::fputs("\x1b[8;25;80t", stdout); }

void set_background_colour(int palette_index) { std::printf("\x1b[%dm", rendition(palette_index, 40, 100)); }

void set_text_colour(int palette_index) { std::printf("\x1b[%dm", rendition(palette_index, 30, 90)); }

// Erasing fills the cells with the current background colour; then home.
void clear_screen() { std::fputs("\x1b[2J\x1b[H", stdout); }

void give_colours_back() {
  std::fputs(default_rendition, stdout);
  std::fflush(stdout);
}

void give_colours_back_from_signal() {
  // What stdout still holds is not written: its buffer may be mid-change.
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, default_rendition, std::strlen(default_rendition));
}

}  // namespace screen::backend
