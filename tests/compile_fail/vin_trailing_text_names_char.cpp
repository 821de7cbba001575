#include <console_io/console_io.hpp>

void ask() {
  double length = 0;
  // "cm" holds a "c": the specification names a char.
  console_io::vin("Length", length, "lf cm", 1, "");
}
