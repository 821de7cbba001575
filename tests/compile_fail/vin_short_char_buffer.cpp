/*
 * Eight bytes are too few: the checked text form needs at least 40.
 */
#include <console_io/console_io.hpp>

void ask() {
  char name[8] = "";
  console_io::vin("Name", name, "s", 0, "");
}
