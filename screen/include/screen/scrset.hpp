// The text screen the dialogue runs on.
#pragma once

namespace screen {

// Sets up the screen: 80 columns by 25 rows, yellow text on green, cleared,
// with the cursor at the top-left. Only a terminal is touched; when standard
// output is not one, nothing is written. Nothing restores the screen later.
void scrset();

}  // namespace screen
