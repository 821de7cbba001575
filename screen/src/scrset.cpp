#include <screen/scrset.hpp>

#include "text_screen.hpp"

namespace screen {

namespace {

// The screen the dialogue runs on: yellow text on green, in the standard
// 16-colour palette, over the whole 80x25 screen.
constexpr long background_colour = 2;  // green
constexpr int text_colour = 14;        // yellow
constexpr int whole_screen = 0;

}  // namespace

void scrset() {
  if (!service::is_terminal()) {
    return;
  }
  service::select_video_mode(service::colour_text_mode);
  service::set_background_colour(background_colour);
  service::set_text_colour(text_colour);
  service::clear_screen(whole_screen);
}

}  // namespace screen
