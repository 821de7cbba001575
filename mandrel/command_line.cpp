/*
 * Turns the arguments into a CommandLine and writes the texts for help, version and a refusal.
 * read_command_line compares whole arguments in one pass and only records what it finds; it prints
 * nothing itself. Help and version go to standard output, a refused argument to standard error.
 */
#include "command_line.hpp"

#include "quoted_text.hpp"

#include <cstdio>
#include <cstring>

namespace mandrel {

namespace {

bool is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

// What stands around the argument in its line of at most 79 columns.
constexpr const char* wrong_argument_start = "mandrel: unknown argument '";
constexpr const char* wrong_argument_end = "' (see mandrel --help)\n";
constexpr int message_columns = 79;

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  CommandLine line;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!options_end && is(argument, "--")) {
      // No operands are taken, so whatever follows is refused: the "-m" in "-- -m", and a second
      // "--" too.
      options_end = true;
    } else if (!options_end && (is(argument, "-h") || is(argument, "--help"))) {
      // The first of help and version stands: "--version --help" stays a version request. The scan
      // goes on, so a wrong argument further along still replaces either.
      line.request = line.request == Request::dialogue ? Request::help : line.request;
    } else if (!options_end && is(argument, "--version")) {
      line.request = line.request == Request::dialogue ? Request::version : line.request;
    } else if (!options_end && (is(argument, "-m") || is(argument, "--metric"))) {
      line.metric = true;
    } else {
      // Overrides help and version, and returning at once makes the first wrong argument the one
      // reported.
      line.request = Request::wrong_argument;
      line.wrong_argument = argument;
      return line;
    }
  }
  return line;
}

void write_usage() {
  std::fputs(
      "Usage: mandrel [OPTION]...\n"
      "Asks for a spring's wire type, wire diameter and inside diameter and\n"
      "prints the diameter of the mandrel to wind it on.\n"
      "\n"
      "  -m, --metric   lengths in millimetres instead of inches\n"
      "  -h, --help     show this help and exit\n"
      "      --version  show the version and exit\n"
      "\n"
      "An empty or unreadable answer takes the default shown in brackets.\n"
      "Lengths may be given in another unit (\"1.2mm\", \"3/8 in\"), and a comma\n"
      "may be the decimal point (\"0,8\"). A line on standard error says how an\n"
      "answer was taken when it was not as typed, when the spring index lies\n"
      "outside the chart's 5 to 15, and when no mandrel winds the spring.\n"
      "\n"
      "Exit status:\n"
      "  0  the mandrel diameter was printed\n"
      "  1  there is no diameter (a wire diameter of 0), or output was lost\n"
      "  2  an argument was not understood\n"
      "\n"
      "The manual: man mandrel\n",
      stdout);
}

// MANDREL_VERSION is joined to the texts around it at compile time, so it has to be a string
// literal.
void write_version() {
  std::fputs("mandrel " MANDREL_VERSION "\n", stdout);
  std::fputs("console_io " MANDREL_VERSION "\n", stdout);
}

// The argument quoted safely: it may hold anything, an escape sequence
// that would retitle the window or a newline that would split the line.
void report_wrong_argument(const char* argument) {
  // The fixed texts take 27 columns before and 22 after, the newline not counted, which leaves 79
  // - 27 - 22 = 30 for the argument. Rewording either text adjusts this by itself.
  const int room = message_columns - static_cast<int>(std::strlen(wrong_argument_start)) -
                   static_cast<int>(std::strlen(wrong_argument_end) - 1);
  char quoted[4 * message_columns + 4];
  quote_text(argument, room, quoted);
  std::fputs(wrong_argument_start, stderr);
  std::fputs(quoted, stderr);
  std::fputs(wrong_argument_end, stderr);
}

}  // namespace mandrel
