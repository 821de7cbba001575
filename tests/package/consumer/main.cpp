// A program of someone else's that uses console_io.
#include <console_io/console_io.hpp>

#include <cstdio>

int main() {
  double length = 0;
  console_io::vin("Spring length", length, "lf", 1.25, "in");
  console_io::vpr("Length", length, "lf in\n");
  std::printf("done\n");
  return 0;
}
