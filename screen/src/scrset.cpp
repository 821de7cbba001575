#include <screen/scrset.hpp>

#include "text_screen.hpp"

namespace screen {

void scrset() {
  if (!service::is_terminal()) {
    return;
  }
  service::select_video_mode(service::colour_text_mode);
  service::set_background_colour(service::green);
  service::set_text_colour(service::yellow);
  service::clear_screen(0);
}

}  // namespace screen
