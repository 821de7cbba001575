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

// Notes, before the screen is set up, what is to be given back at the end:
// the size the console had, and a way to reach it from a signal handler
// that never blocks.
void remember_console();

// The console's own colours again, for what comes after the run; the
// painted cells stay as they are. The first form writes through stdout in
// order with everything else; the second is safe inside a signal handler,
// never blocks, and drops what the console cannot take at once.
void give_colours_back();
void give_colours_back_from_signal();

// The size the console had before select_text_mode, asked for again; nothing
// when it had none to tell. The same two forms.
void give_size_back();
void give_size_back_from_signal();

// The screen's colours set again, from a signal handler, without clearing:
// after the process was stopped and continued in the foreground.
void set_colours_again_from_signal(int background_index, int text_index);

// Whether the process is in the console's foreground, from a signal handler.
bool in_foreground_from_signal();

// From the handler of a signal that ends the process: ends it as the
// signal would have without the handler, once the handler returns.
void end_by_signal(int signal_number);

}  // namespace screen::backend
