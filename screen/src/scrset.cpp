#include <screen/scrset.hpp>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include "backend.hpp"

namespace screen {

namespace {

// The screen the dialogue runs on: yellow text on green, in the standard
// 16-colour palette, over the whole 80x25 screen.
constexpr int background_colour = 2;  // green
constexpr int text_colour = 14;       // yellow

// The no-color.org convention: NO_COLOR set and not empty asks for no colour.
bool colour_is_wanted() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color == nullptr || *no_color == '\0';
}

// Whether the screen was coloured: then its colours go back at the end.
// Set once by scrset, before any handler can run, and read by them.
volatile std::sig_atomic_t coloured_screen = 0;

void give_screen_back() {
  if (coloured_screen != 0) {
    backend::give_colours_back();
  }
  backend::give_size_back();
}

void give_screen_back_from_signal() {
  if (coloured_screen != 0) {
    backend::give_colours_back_from_signal();
  }
  backend::give_size_back_from_signal();
}

// The signals whose default action ends the process.
constexpr int ending_signals[] = {
    SIGINT, SIGTERM,
#ifdef SIGHUP
    SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
#endif
};

// Installs the handler for the signal, unless the caller chose to ignore
// it: then it stays ignored.
void catch_unless_ignored(int signal_number, void (*handler)(int)) {
  if (std::signal(signal_number, handler) == SIG_IGN) {
    std::signal(signal_number, SIG_IGN);
  }
}

// The screen goes back, then the signal ends the process as it would have:
// a shell sees the signal's own status (130 after Ctrl-C), SIGQUIT still
// dumps core, and a Windows console sees a Ctrl-C's own exit code.
extern "C" void give_screen_back_on_signal(int signal_number) {
  give_screen_back_from_signal();
  backend::end_by_signal(signal_number);
}

#ifdef SIGTSTP
constexpr int stop_signals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// How a stop is caught: made once by catch_stops, used again by the
// handler of SIGCONT. The handlers run with every stop and SIGCONT
// blocked, so that the write of the colours from the background cannot
// stop them.
struct sigaction stop_action {};

// Stopped (Ctrl-Z, or a read or write from the background): the terminal's
// own colours while the process waits, for the shell that takes over; then
// the process stops by the same signal, as it would have, once the handler
// returns and the signal is no longer blocked.
// The stop is raised before the colours are written: a SIGCONT that comes
// once they are out then cancels it, rather than being lost to it (a stop
// raised after a pending SIGCONT would discard that).
extern "C" void give_colours_back_on_stop(int signal_number) {
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
  backend::give_colours_back_from_signal();
}

// Continued: in the foreground the screen's colours are set again, without
// clearing, for the rest of the dialogue; the stop is caught again.
extern "C" void colour_again_on_continue(int /*signal_number*/) {
  if (backend::in_foreground_from_signal()) {
    backend::set_colours_again_from_signal(background_colour, text_colour);
  }
  for (const int stop : stop_signals) {
    struct sigaction now {};
    sigaction(stop, nullptr, &now);
    if (now.sa_handler == SIG_DFL) {
      sigaction(stop, &stop_action, nullptr);
    }
  }
}

// A stop the caller chose to ignore stays ignored.
void catch_stops() {
  stop_action.sa_handler = give_colours_back_on_stop;
  sigemptyset(&stop_action.sa_mask);
  for (const int stop : stop_signals) {
    sigaddset(&stop_action.sa_mask, stop);
  }
  sigaddset(&stop_action.sa_mask, SIGCONT);
  stop_action.sa_flags = SA_RESTART;
  for (const int stop : stop_signals) {
    struct sigaction before {};
    sigaction(stop, nullptr, &before);
    if (before.sa_handler != SIG_IGN) {
      sigaction(stop, &stop_action, nullptr);
    }
  }
  struct sigaction continuing = stop_action;
  continuing.sa_handler = colour_again_on_continue;
  sigaction(SIGCONT, &continuing, nullptr);
}
#endif

void give_screen_back_at_the_end() {
  std::atexit(give_screen_back);
  for (const int signal_number : ending_signals) {
    catch_unless_ignored(signal_number, give_screen_back_on_signal);
  }
#ifdef SIGTSTP
  if (coloured_screen != 0) {
    catch_stops();
  }
#endif
}

}  // namespace

void scrset() {
  if (!backend::is_terminal()) {
    return;
  }
  backend::remember_console();
  coloured_screen = colour_is_wanted() ? 1 : 0;
  give_screen_back_at_the_end();
  backend::select_text_mode();
  if (coloured_screen != 0) {
    backend::set_background_colour(background_colour);
    backend::set_text_colour(text_colour);
  }
  backend::clear_screen();
}

}  // namespace screen
