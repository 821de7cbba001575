/*
 * The letter "x" names no variable type, so a double cannot match it.
 */
#include <console_io/console_io.hpp>

void ask() {
  double length = 0;
  console_io::vin("Length", length, "x", 1, "");
}
