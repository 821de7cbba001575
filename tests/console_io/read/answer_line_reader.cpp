// A calling program whose standard input is hard to read: with "signal",
// SIGUSR1 has a handler installed without SA_RESTART, so that a read it
// interrupts fails with EINTR; with "non-blocking", standard input is left
// non-blocking, as another program may leave it. Asks three questions and
// writes what each stored.
#include <console_io/console_io.hpp>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

extern "C" void note_signal(int /*signal*/) {
  const char mark = '!';
  const ssize_t written = write(STDOUT_FILENO, &mark, 1);
  static_cast<void>(written);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  if (std::strcmp(argv[1], "signal") == 0) {
    struct sigaction action {};
    action.sa_handler = note_signal;
    action.sa_flags = 0;  // no SA_RESTART
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
  } else if (std::strcmp(argv[1], "non-blocking") == 0) {
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
  } else {
    return 2;
  }
  for (int i = 0; i < 3; ++i) {
    double value = 0;
    const console_io::vin_result taken = console_io::vin("Q", value, "lf", -1, "in");
    std::printf("%g %s\n", value, taken.taken == console_io::taken_as::typed ? "typed" : "default");
  }
  return 0;
}
