// The text-screen service: the four operations of the PC video BIOS that the
// screen set-up uses, carried out on a terminal.
#pragma once

namespace screen::service {

// Colours are indices of the standard 16-colour text palette; video mode 3
// is the 80-column, 25-row, 16-colour text mode.
inline constexpr int colour_text_mode = 3;

bool is_terminal();
void select_video_mode(int mode);
void set_background_colour(long index);
void set_text_colour(int index);
// Window 0 is the whole screen.
void clear_screen(int window);

}  // namespace screen::service
