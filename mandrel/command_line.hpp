// What the command line asks of a run, after the GNU conventions.
#pragma once

namespace mandrel {

enum class Request { dialogue, help, version, wrong_argument };

struct CommandLine {
  Request request = Request::dialogue;
  bool metric = false;
  const char* wrong_argument = nullptr;  // the first argument not understood
};

// -h and --help, --version, -m and --metric; "--" ends the options. Help and
// version win over the dialogue, a wrong argument over everything.
CommandLine read_command_line(int argc, const char* const* argv);

// The texts the requests write: the usage on stdout, the version's first
// line, and one line of at most 79 columns on stderr for a wrong argument.
void write_usage();
void write_version();
void report_wrong_argument(const char* argument);

}  // namespace mandrel
