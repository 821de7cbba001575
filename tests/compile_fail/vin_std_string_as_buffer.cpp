/*
 * A std::string is refused here; its own vin form takes only prompt and unit.
 */
#include <console_io/console_io.hpp>

#include <string>

void ask() {
  std::string maker = "x";
  console_io::vin("Spring maker", maker, "s", 0, "");
}
