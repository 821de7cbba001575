// Arbitrary materials files, listed and used: every run ends with status
// 0 or 2; a file refused says so on standard error only, in lines that
// name the program and fit 79 columns, and writes nothing else; a file
// taken lists its materials in lines of 79 columns, and each of its keys
// works out a spring.
//
// The input: the file's bytes; it is read from standard input ("-").
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/run.hpp"
#include "fuzz_console.hpp"
#include "text/text_columns.hpp"

namespace {

int terminal_columns(unsigned long code_point) {
  const mandrel::Shown shown = mandrel::shown_as(code_point);
  return shown == mandrel::Shown::invisible ? -1 : mandrel::columns_of(shown);
}

struct Run {
  int status = -1;
  std::string out;
  std::string err;
};

Run run_with(const std::string& file, const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"mandrel", "--materials-file=-"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  Run run;
  fuzzing::ScriptedConsole console(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  run.status = mandrel::run(static_cast<int>(argv.size()), argv.data());
  run.out = console.take_output();
  run.err = console.take_errors();
  return run;
}

// The keys a listing shows: each line's first word, after the heading and
// before the sources.
std::vector<std::string> keys_listed(const std::string& out) {
  std::vector<std::string> keys;
  std::size_t at = out.find('\n');
  while (at != std::string::npos && at + 1 < out.size() && out[at + 1] != '\n') {
    const std::size_t end = out.find(' ', at + 1);
    keys.push_back(out.substr(at + 1, end - at - 1));
    at = out.find('\n', at + 1);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  const Run listing = run_with(file, {"--materials"});
  if (listing.status != 0 && listing.status != 2) {
    fuzzing::fail("a materials file gave a status of its own", std::to_string(listing.status));
  }
  if (!fuzzing::lines_fit(listing.err, 0, true, terminal_columns)) {
    fuzzing::fail("a refusal's line does not name the program in 79 columns", listing.err);
  }
  if (listing.status == 2) {
    if (!listing.out.empty() || listing.err.empty()) {
      fuzzing::fail("a refused file wrote a listing, or said nothing", listing.out + " / " + listing.err);
    }
    return 0;
  }
  if (!listing.err.empty() || !fuzzing::lines_fit(listing.out, 0, false, terminal_columns)) {
    fuzzing::fail("a listing's line does not fit 79 columns", listing.out + listing.err);
  }
  for (const std::string& key : keys_listed(listing.out)) {
    const Run spring = run_with(file, {"--material=" + key, "--wire-diameter=0.05", "--inside-diameter=0.5"});
    if (spring.status > 1) {
      fuzzing::fail("a listed key works out no spring", key + ": " + spring.err);
    }
  }
  return 0;
}
