// The text screen the dialogue runs on.
#pragma once

namespace screen {

// Sets up the screen: 80 columns by 25 rows, yellow text on green, cleared,
// with the cursor at the top-left. Only a terminal is touched: when
// standard output is not one, or the terminal says it is dumb (TERM unset,
// empty or "dumb"), nothing is written. With NO_COLOR set and not empty the
// screen is sized and cleared but not coloured.
//
// The terminal is given back as it was found when the process ends: at
// exit, and on every signal that ends a process by default (SIGINT,
// SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, ...), which then ends it as it would
// have. Its own colours come back, when the screen was coloured, and the
// size it reported, with a request the terminal may follow. Stopped
// (SIGTSTP, SIGTTIN, SIGTTOU), the process gives the colours back while it
// waits and sets the screen's again when it is continued in the
// foreground. What a signal handler writes never blocks: what the terminal
// cannot take at once is dropped. A signal the caller ignores stays
// ignored.
void scrset();

}  // namespace screen
