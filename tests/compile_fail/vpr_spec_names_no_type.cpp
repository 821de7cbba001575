/*
 * In a printf-style format "%%" is a literal percent sign, so no type is named.
 */
#include <console_io/console_io.hpp>

void show() {
  const double length = 1;
  console_io::vpr("Length", length, "%%");
}
