#include <csignal>
#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "run.hpp"

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A reader that has gone away makes writes fail like any other lost
  // output: reported, status 1, rather than a silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
#endif
#if defined(_WIN32)
  // The answers in binary: a Ctrl-Z ends the input only where it begins a
  // line (the answer reader's rule), not wherever the C runtime's text
  // mode meets one; CR LF still ends a line.
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  return mandrel::run(argc, argv);
}
