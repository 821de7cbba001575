/*
 * Here "d" means 16 bits, unlike in printf, so a wider int is refused.
 */
#include <console_io/console_io.hpp>

void ask() {
  int coils = 0;
  console_io::vin("Active coils", coils, "d", 8, "");
}
