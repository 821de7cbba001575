// Runs a program as a user would: given bytes on its standard input, its
// standard output and error captured, its exit status returned.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace testing_support {

struct Finished {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or 128 + the signal that ended it
};

enum class Input { piped, closed, directory };
// closed_pipe: a pipe whose reader has already gone; closed: no fd 1 at all.
enum class Output { piped, full_device, closed_pipe, closed };

// Whether the tests run under valgrind, which follows the programs they
// start (CI's memcheck run).
bool under_valgrind();

// Whether the programs of this build run with their address space limited
// (ulimit -v): a sanitizer's shadow memory needs more than any such limit.
bool address_space_can_be_limited();

// error_kind arranges standard error as output_kind does standard output.
Finished run_program(const std::string& path, std::string_view input, Input input_kind = Input::piped,
                     Output output_kind = Output::piped, const std::vector<std::string>& arguments = {},
                     Output error_kind = Output::piped);

}  // namespace testing_support

namespace testing_support {

// Called before each answer is written, with the child, the descriptor
// its output comes on and what has come so far, which it may add to.
using BeforeAnswer = std::function<void(pid_t child, int output, std::string& received)>;

// The size of a pseudo-terminal.
struct TerminalSize {
  unsigned short rows = 25;
  unsigned short columns = 80;
};

// Runs the program on a new pseudo-terminal and types each answer, with
// its Enter, once the next question (text ending in prompt_end) is on the
// screen; returns everything the terminal received, echo included.
Finished run_in_terminal(const std::string& path, const std::vector<std::string>& answers,
                         std::string_view prompt_end = "] ? ", TerminalSize size = {},
                         const BeforeAnswer& before_answer = {}, const std::vector<std::string>& arguments = {});

// The same through pipes, as a program that drives mandrel would: each
// answer is written only once its question has arrived on the pipe.
Finished run_through_pipes(const std::string& path, const std::vector<std::string>& answers,
                           std::string_view prompt_end = "] ? ", const std::vector<std::string>& arguments = {},
                           const BeforeAnswer& before_answer = {});

}  // namespace testing_support
