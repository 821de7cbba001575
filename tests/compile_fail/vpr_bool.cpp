/*
 * Printing refuses a bool too, rather than treating it as the integer "d" names.
 */
#include <console_io/console_io.hpp>

void show() {
  const bool closed_ends = true;
  console_io::vpr("Closed ends", closed_ends, "d");
}
