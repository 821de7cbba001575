/*
 * A bool is refused as an answer variable, even with an integer specification.
 */
#include <console_io/console_io.hpp>

void ask() {
  bool left_handed = false;
  console_io::vin("Left-hand coils", left_handed, "d", 0, "");
}
