#include <csignal>

#include "dialogue.hpp"

int main() {
#ifdef SIGPIPE
  // A reader that has gone away makes writes fail like any other lost
  // output: reported, status 1, rather than a silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  return mandrel::run_dialogue();
}
