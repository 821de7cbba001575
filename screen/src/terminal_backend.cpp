// The screen on an ECMA-48 terminal (xterm and its kin).
//
// The dialogue writes through C's stdout, so these sequences go there too,
// in order with everything else it writes.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <sys/ioctl.h>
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

// What remember_console noted: the terminal opened again, non-blocking,
// for the signal handlers (-1 when it could not be; the shared status flags
// of stdout are never changed), and the size it reported.
int signal_output = -1;
unsigned short own_rows = 0;
unsigned short own_columns = 0;

// The size request, "CSI 8;rows;cols t", written into text; its length, 0
// when no size was noted. Only digits and fixed bytes: no formatting, so
// that a signal handler may build it.
std::size_t size_request(char (&text)[32]) {
  constexpr unsigned short asked_rows = 25;
  constexpr unsigned short asked_columns = 80;
  if (own_rows == 0 || own_columns == 0 || (own_rows == asked_rows && own_columns == asked_columns)) {
    return 0;  // no size to go back to, or the one asked for
  }
  std::size_t length = 0;
  const auto put_number = [&](unsigned number) {
    char digits[8];
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number != 0);
    while (count > 0) {
      text[length++] = digits[--count];
    }
  };
  for (const char c : {'\x1b', '[', '8', ';'}) {
    text[length++] = c;
  }
  put_number(own_rows);
  text[length++] = ';';
  put_number(own_columns);
  text[length++] = 't';
  return length;
}

// From a signal handler: at once or not at all.
void write_from_signal(const char* text, std::size_t length) {
  const int fd = signal_output >= 0 ? signal_output : STDOUT_FILENO;
  [[maybe_unused]] const ssize_t written = write(fd, text, length);
}

// A terminal that says it takes no escape sequences at all.
bool is_dumb_terminal() {
  const char* term = std::getenv("TERM");
  return term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0;
}

}  // namespace

bool is_terminal() { return isatty(STDOUT_FILENO) == 1 && !is_dumb_terminal(); }

void remember_console() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
    own_rows = size.ws_row;
    own_columns = size.ws_col;
  }
  const char* name = ttyname(STDOUT_FILENO);
  if (name != nullptr) {
    signal_output = open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
}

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
  write_from_signal(default_rendition, std::strlen(default_rendition));
}

void give_size_back() {
  char request[32];
  const std::size_t length = size_request(request);
  std::fwrite(request, 1, length, stdout);
  std::fflush(stdout);
}

void give_size_back_from_signal() {
  char request[32];
  write_from_signal(request, size_request(request));
}

void set_colours_again_from_signal(int background_index, int text_index) {
  char sequence[16];
  std::size_t length = 0;
  for (const int parameter : {rendition(background_index, 40, 100), rendition(text_index, 30, 90)}) {
    sequence[length++] = '\x1b';
    sequence[length++] = '[';
    if (parameter >= 100) {
      sequence[length++] = static_cast<char>('0' + parameter / 100);
    }
    sequence[length++] = static_cast<char>('0' + parameter / 10 % 10);
    sequence[length++] = static_cast<char>('0' + parameter % 10);
    sequence[length++] = 'm';
  }
  write_from_signal(sequence, length);
}

bool in_foreground_from_signal() { return tcgetpgrp(STDOUT_FILENO) == getpgrp(); }

// The signal is blocked while its handler runs: raised again with the
// default action, it ends the process as the handler returns, so that the
// shell sees the signal's own status and SIGQUIT still dumps core.
void end_by_signal(int signal_number) {
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

}  // namespace screen::backend
