/*
 * Must not compile: "lf" would store a whole double in a two-byte variable.
 */
#include <console_io/console_io.hpp>

#include <cstdint>

void ask() {
  std::int16_t wire_type = 0;
  console_io::vin("Wire type", wire_type, "lf", 0, "");
}
