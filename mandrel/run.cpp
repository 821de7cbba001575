/*
 * Turns the command line into one run and its exit status: a refused argument gives 2, help and
 * version report whether their output arrived, and the rest goes to the table, reverse or dialogue
 * mode.
 */
#include "run.hpp"

#include <cstdlib>

#include "command_line.hpp"
#include "dialogue.hpp"
#include "result_lines.hpp"
#include "reverse.hpp"
#include "table.hpp"

namespace mandrel {

namespace {

constexpr int wrong_argument_status = 2;

// What the help and the version wrote must have arrived, as for a run.
int delivered() { return output_delivered() ? EXIT_SUCCESS : EXIT_FAILURE; }

int run_mode(CommandLine& line) {
  // Reading the values can itself turn the request into a wrong argument, so it is tested again
  // before a mode starts.
  const GivenValues given = read_given_values(line);
  if (line.request == Request::wrong_argument) {
    report_refusal(line);
    return wrong_argument_status;
  }
  switch (line.mode) {
    case Mode::table:
      return run_table(line, given);
    case Mode::reverse:
      return run_reverse(line, given);
    case Mode::dialogue:
      break;
  }
  return run_dialogue(line, given);
}

}  // namespace

int run(int argc, const char* const* argv) {
  CommandLine line = read_command_line(argc, argv);
  switch (line.request) {
    case Request::wrong_argument:
      report_refusal(line);
      return wrong_argument_status;
    case Request::help:
      write_usage();
      return delivered();
    case Request::version:
      write_version();
      return delivered();
    case Request::run:
      break;
  }
  return run_mode(line);
}

}  // namespace mandrel
