/*
 * Must not compile: "d" stores a 16-bit integer, while a double needs "lf".
 */
#include <console_io/console_io.hpp>

void ask() {
  double wire_diameter = 0;
  console_io::vin("Wire diameter", wire_diameter, "d", 0.04, "in");
}
