/*
 * A std::string prints with a text specification such as "s"; an integer one must not compile.
 */
#include <console_io/console_io.hpp>

#include <string>

void show() {
  const std::string maker = "Brenwick";
  console_io::vpr("Maker", maker, "d");
}
