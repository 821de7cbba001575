// A program of someone else's that stays on C++17 and uses console_io's
// untyped interface.
#include <console_io/console_io.hpp>

#include <cstdio>

static_assert(__cplusplus == 201703L, "compiled as C++17");

int main() {
  double length = 0;
  console_io::vin("Spring length", &length, "lf", 1.25, "in");
  console_io::vpr("Length", &length, "lf in\n");
  std::printf("done\n");
  return 0;
}
