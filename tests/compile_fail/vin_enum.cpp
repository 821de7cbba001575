/*
 * A scoped enum is refused although its underlying std::int16_t would suit "d".
 */
#include <console_io/console_io.hpp>

#include <cstdint>

enum class Finish : std::int16_t { plain, plated };

void ask() {
  Finish finish = Finish::plain;
  console_io::vin("Finish", finish, "d", 0, "");
}
