// Arbitrary command lines, with arbitrary answers after them: every run
// ends with status 0, 1 or 2; a command line refused writes nothing but one
// line of at most 79 columns that names the program (a file's long name on
// a line of its own before it; a spring's answered values that describe
// none are refused after its mandrel, their word last); every line on
// standard error names it and fits 79 columns; a text table fits them too
// (a batch writes its rows as they came).
//
// The input: up to max_arguments arguments, each ended by a NUL; an empty
// one (two NULs in a row) ends them, and the rest is standard input.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/run.hpp"
#include "command_line/command_line.hpp"
#include "fuzz_console.hpp"
#include "text/text_columns.hpp"

namespace {

// The columns mandrel counts a character as; an invisible one must have
// been escaped.
int terminal_columns(unsigned long code_point) {
  const mandrel::Shown shown = mandrel::shown_as(code_point);
  return shown == mandrel::Shown::invisible ? -1 : mandrel::columns_of(shown);
}

constexpr std::size_t max_arguments = 12;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (arguments.size() < max_arguments) {
    const std::size_t end = input.find('\0', start);
    if (end == std::string::npos || end == start) {
      start = end == std::string::npos ? input.size() : end + 1;
      break;
    }
    arguments.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  std::vector<const char*> argv = {"mandrel"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  int status = -1;
  std::string out;
  std::string err;
  {
    const std::string answers = input.substr(start);
    fuzzing::ScriptedConsole console(reinterpret_cast<const std::uint8_t*>(answers.data()), answers.size());
    status = mandrel::run(static_cast<int>(argv.size()), argv.data());
    out = console.take_output();
    err = console.take_errors();
  }
  if (status < 0 || status > 2) {
    fuzzing::fail("the run ended with a status of its own", std::to_string(status));
  }
  // A spring whose answered coils or free length describe none is refused
  // after its mandrel, with status 2 and its word last; every other status
  // 2 is a command line refused before anything is written.
  const auto ends_with = [&](const std::string& tail) {
    const std::size_t line = err.rfind('\n', err.size() < 2 ? 0 : err.size() - 2);
    const std::string last = err.substr(line == std::string::npos ? 0 : line + 1);
    return last.find(tail) != std::string::npos;
  };
  const bool spring_refused = ends_with("active coils: it needs at least 1\n") || ends_with("is at or below solid, ");
  // A file's name too long to stand beside its word stands on a line of
  // its own before it: "mandrel: 'name':".
  const std::size_t first_end = err.find('\n');
  const bool name_apart = first_end != std::string::npos && first_end >= 2 && err.compare(first_end - 2, 2, "':") == 0;
  const std::size_t told = name_apart ? first_end + 1 : 0;
  if (status == 2 && !spring_refused &&
      (!out.empty() || err.size() <= told || err.find('\n', told) != err.size() - 1)) {
    fuzzing::fail("a refused command line wrote more than its one line", "'" + out + "', '" + err + "'");
  }
  if (!fuzzing::lines_fit(err, 0, true, terminal_columns)) {
    fuzzing::fail("a line on standard error does not name the program in 79 columns", err);
  }
  // A batch's output is its input's rows, whatever text they hold.
  const bool batch = mandrel::read_command_line(static_cast<int>(argv.size()), argv.data()).batch;
  const std::size_t table = batch ? std::string::npos : out.find("Mandrel diameters for a wire of ");
  if (table != std::string::npos && !fuzzing::lines_fit(out, table, false, terminal_columns)) {
    fuzzing::fail("a table's line does not fit 79 columns", out.substr(table));
  }
  return 0;
}
