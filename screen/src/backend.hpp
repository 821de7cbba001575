// What a platform gives the screen set-up: the four operations of the PC
// video BIOS that it uses, carried out on the platform's own console, and
// the way back to the console's own colours. Each platform has one back-end
// file; scrset calls them in order and holds everything else.
#pragma once

namespace screen::backend {

// Whether standard output is a screen that takes these operations; nothing
// at all is written to one that is not.
bool is_terminal();

// The 80-column, 25-row text screen.
void select_text_mode();

// Colours are indices of the standard 16-colour text palette.
void set_background_colour(int palette_index);
void set_text_colour(int palette_index);

// Every cell blank in the current colours, the cursor at the top-left.
void clear_screen();

// The console's own colours again, for what comes after the run; the
// painted cells stay as they are. The first form writes through stdout in
// order with everything else; the second is safe inside a signal handler.
void give_colours_back();
void give_colours_back_from_signal();

}  // namespace screen::backend
