#include <screen/scrset.hpp>

#include <csignal>
#include <cstdlib>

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

void give_colours_back_at_exit() { backend::give_colours_back(); }

// The colours go back, then the signal ends the process as it would have,
// so that the shell sees the signal's own status (130 after Ctrl-C).
extern "C" void give_colours_back_on_signal(int signal_number) {
  backend::give_colours_back_from_signal();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// The signals that end a run at the terminal: Ctrl-C, a kill, the terminal
// going away.
constexpr int ending_signals[] = {SIGINT, SIGTERM,
#ifdef SIGHUP
                                  SIGHUP
#endif
};

void give_colours_back_at_the_end() {
  std::atexit(give_colours_back_at_exit);
  for (const int signal_number : ending_signals) {
    // A signal the caller chose to ignore stays ignored.
    if (std::signal(signal_number, give_colours_back_on_signal) == SIG_IGN) {
      std::signal(signal_number, SIG_IGN);
    }
  }
}

}  // namespace

void scrset() {
  if (!backend::is_terminal()) {
    return;
  }
  const bool coloured = colour_is_wanted();
  backend::select_text_mode();
  if (coloured) {
    backend::set_background_colour(background_colour);
    backend::set_text_colour(text_colour);
  }
  backend::clear_screen();
  if (coloured) {
    give_colours_back_at_the_end();
  }
}

}  // namespace screen
