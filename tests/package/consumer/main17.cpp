// A program of someone else's that stays on C++17 and uses console_io: the
// untyped interface, and the typed forms, which check the specification
// when they run.
#include <console_io/console_io.hpp>

#include <cstdint>
#include <cstdio>

static_assert(__cplusplus == 201703L, "compiled as C++17");

int main() {
  double length = 0;
  console_io::vin("Spring length", &length, "lf", 1.25, "in");
  console_io::vpr("Length", &length, "lf in\n");
  // A specification that does not fit the variable: refused, the variable
  // left as it was, and no answer read.
  std::int16_t coils = 8;
  const console_io::vin_result taken = console_io::vin("Coils", coils, "lf", 3, "");
  console_io::vpr("Coils", coils, "lf");
  double typed = 0;
  console_io::vin("Typed", typed, "lf", 0, "in");
  std::printf("coils %d, refused %d, typed %g\n", coils, taken.taken == console_io::taken_as::refused ? 1 : 0, typed);
  std::printf("done\n");
  return 0;
}
