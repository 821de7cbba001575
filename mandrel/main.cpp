#include <csignal>
#include <cstdio>
#include <cstdlib>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "command_line.hpp"
#include "dialogue.hpp"
#include "result_lines.hpp"
#include "reverse.hpp"
#include "table.hpp"

namespace {

// What the help and the version wrote must have arrived, as for a run.
int delivered() { return mandrel::output_delivered() ? EXIT_SUCCESS : EXIT_FAILURE; }

constexpr int wrong_argument_status = 2;

int run(mandrel::CommandLine& line) {
  const mandrel::GivenValues given = mandrel::read_given_values(line);
  if (line.request == mandrel::Request::wrong_argument) {
    mandrel::report_refusal(line);
    return wrong_argument_status;
  }
  switch (line.mode) {
    case mandrel::Mode::table:
      return mandrel::run_table(line, given);
    case mandrel::Mode::reverse:
      return mandrel::run_reverse(line, given);
    case mandrel::Mode::dialogue:
      break;
  }
  return mandrel::run_dialogue(line, given);
}

}  // namespace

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
  mandrel::CommandLine line = mandrel::read_command_line(argc, argv);
  switch (line.request) {
    case mandrel::Request::wrong_argument:
      mandrel::report_refusal(line);
      return wrong_argument_status;
    case mandrel::Request::help:
      mandrel::write_usage();
      return delivered();
    case mandrel::Request::version:
      mandrel::write_version();
      return delivered();
    case mandrel::Request::run:
      break;
  }
  return run(line);
}
