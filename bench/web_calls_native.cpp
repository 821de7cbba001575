// The page's calls compiled for this machine, timed as the page times them
// in the browser (bench/web_page_bench.mjs): a whole run for one spring,
// its output to standard output (send it to /dev/null), and the picture's
// lines, which are the engine's alone.
//
//   web_calls_native run|curve COUNT   prints the nanoseconds a call
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../web/module/mandrel_web.h"

namespace {

// The page's arguments for the music wire of the dialogue's defaults, with
// the stock sizes it always asks.
constexpr const char* spring_arguments[] = {"--material=music", "--wire-diameter=0.04", "--inside-diameter=0.203",
                                            "--stock"};
constexpr int spring_argument_count = sizeof spring_arguments / sizeof spring_arguments[0];

void put_arguments() {
  char* room = mandrel_room();
  for (const char* argument : spring_arguments) {
    const std::size_t length = std::strlen(argument) + 1;
    std::memcpy(room, argument, length);
    room += length;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "run") != 0 && std::strcmp(argv[1], "curve") != 0)) {
    std::fprintf(stderr, "usage: web_calls_native run|curve COUNT\n");
    return 2;
  }
  const bool run = std::strcmp(argv[1], "run") == 0;
  const long count = std::strtol(argv[2], nullptr, 10);
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < count; ++i) {
    if (run) {
      put_arguments();  // as the page puts them before each run
      mandrel_run(spring_argument_count);
    } else {
      mandrel_curve(0, 0, 0.04, 0);
    }
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const double nanoseconds = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
  std::fprintf(stderr, "%.0f\n", nanoseconds / static_cast<double>(count));
  return 0;
}
