// The text screen the dialogue runs on.
#pragma once

namespace screen {

// Sets up the screen: 80 columns by 25 rows, yellow text on green, cleared,
// with the cursor at the top-left. Only a terminal is touched: when
// standard output is not one, or the terminal says it is dumb (TERM unset,
// empty or "dumb"), nothing is written. With NO_COLOR set and not empty the
// screen is sized and cleared but not coloured. Coloured, the terminal's
// own colours are given back when the process ends: at exit, and on
// SIGINT, SIGTERM and SIGHUP, which then end it as they would have.
void scrset();

}  // namespace screen
