#include <csignal>
#include <cstdio>

#include "app/run.hpp"
#include "platform/system.hpp"

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A reader that has gone away makes writes fail like any other lost
  // output: reported, status 1, rather than a silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  mandrel::read_standard_input_as_bytes();
  // Standard output fully buffered, whatever it was set to (stdbuf -o0, a
  // line-buffered terminal): what is written reaches it at the flushes the
  // run makes itself (before each question, after each result), so that a
  // write that fails does so there, where its cause is still known.
  // Large enough for all a run writes (sixteen tables and their working).
  static char output_buffer[1 << 16];
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  return mandrel::run(argc, argv);
}
