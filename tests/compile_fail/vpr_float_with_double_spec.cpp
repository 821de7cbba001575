/*
 * Unlike in printf, a float is not promoted, so "lf" does not match it.
 */
#include <console_io/console_io.hpp>

void show() {
  const float length = 1;
  console_io::vpr("Length", length, "lf");
}
