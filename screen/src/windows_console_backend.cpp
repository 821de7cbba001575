// The screen on the Windows console, through the console API: its cells
// carry the PC text attributes themselves (background in bits 4-7, text in
// bits 0-3, the palette blue-first), so the colours are set as they are.
//
// The dialogue writes through C's stdout; the console calls act on the
// console at once, so stdout is flushed before each of them, keeping the
// order in which everything reaches the screen.
#include <csignal>
#include <cstdio>

#include <windows.h>

#include "backend.hpp"

namespace screen::backend {

namespace {

HANDLE console() { return GetStdHandle(STD_OUTPUT_HANDLE); }

// The attribute that was there before the run, given back at its end, and
// the one the set-up is building.
WORD own_attribute = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
WORD attribute = own_attribute;

constexpr SHORT columns = 80;
constexpr SHORT rows = 25;

void set_attribute(WORD value) {
  attribute = value;
  std::fflush(stdout);
  SetConsoleTextAttribute(console(), attribute);
}

}  // namespace

// A console, and not a file, a pipe or NUL (for all of which the C
// runtime's _isatty can answer yes): only a console has a console mode.
bool is_terminal() {
  DWORD mode = 0;
  const HANDLE out = console();
  if (out == nullptr || out == INVALID_HANDLE_VALUE || GetConsoleMode(out, &mode) == 0) {
    return false;
  }
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(out, &info) != 0) {
    own_attribute = info.wAttributes;
    attribute = own_attribute;
  }
  return true;
}

// The buffer can only shrink to what the window shows, so the window first
// becomes one cell, then the buffer 80x25, then the window the whole of it.
void select_text_mode() {
  std::fflush(stdout);
  const HANDLE out = console();
  const SMALL_RECT one_cell = {0, 0, 0, 0};
  SetConsoleWindowInfo(out, TRUE, &one_cell);
  SetConsoleScreenBufferSize(out, COORD{columns, rows});
  const SMALL_RECT whole = {0, 0, columns - 1, rows - 1};
  SetConsoleWindowInfo(out, TRUE, &whole);
}

void set_background_colour(int palette_index) {
  set_attribute(static_cast<WORD>((attribute & ~0xF0U) | ((static_cast<unsigned>(palette_index) & 15U) << 4)));
}

void set_text_colour(int palette_index) {
  set_attribute(static_cast<WORD>((attribute & ~0x0FU) | (static_cast<unsigned>(palette_index) & 15U)));
}

// Every cell of the buffer blank in the current attribute; then home.
void clear_screen() {
  std::fflush(stdout);
  const HANDLE out = console();
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(out, &info) == 0) {
    return;
  }
  const auto cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD written = 0;
  FillConsoleOutputCharacterA(out, ' ', cells, COORD{0, 0}, &written);
  FillConsoleOutputAttribute(out, attribute, cells, COORD{0, 0}, &written);
  SetConsoleCursorPosition(out, COORD{0, 0});
}

// The buffer's size is the console's own to keep: nothing is noted, and
// nothing given back but the colours.
void remember_console() {}
void give_size_back() {}
void give_size_back_from_signal() {}
void set_colours_again_from_signal(int /*background_index*/, int /*text_index*/) {}
bool in_foreground_from_signal() { return true; }

// A console program that Ctrl-C ends has STATUS_CONTROL_C_EXIT as its exit
// code, as Windows' own programs do; any other signal ends it as the C
// runtime would.
void end_by_signal(int signal_number) {
  constexpr UINT status_control_c_exit = 0xC000013AU;
  if (signal_number == SIGINT) {
    ExitProcess(status_control_c_exit);
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void give_colours_back() { set_attribute(own_attribute); }

// On Windows a console's Ctrl-C handler runs in a thread of its own, and
// the console call is safe there; what stdout holds is left alone.
void give_colours_back_from_signal() { SetConsoleTextAttribute(console(), own_attribute); }

}  // namespace screen::backend
