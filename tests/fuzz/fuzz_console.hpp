// A scripted console for in-process fuzzing: stdin reads the fuzzer's
// bytes, stdout and stderr are collected. The C library lets its standard
// stream variables be set like any others, which is what makes this cheap
// enough to run a hundred thousand times a second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzzing {

class ScriptedConsole {
 public:
  ScriptedConsole(const std::uint8_t* input, std::size_t size);
  ~ScriptedConsole();
  ScriptedConsole(const ScriptedConsole&) = delete;
  ScriptedConsole& operator=(const ScriptedConsole&) = delete;

  // What was written to stdout since the last call; empties it.
  std::string take_output();
  std::string take_errors();
  // How many input bytes have been consumed.
  long consumed() const;

 private:
  std::string input_;
  std::FILE* saved_in_;
  std::FILE* saved_out_;
  std::FILE* saved_err_;
  char* out_buffer_ = nullptr;
  std::size_t out_size_ = 0;
  char* err_buffer_ = nullptr;
  std::size_t err_size_ = 0;
  std::size_t out_taken_ = 0;
  std::size_t err_taken_ = 0;
};

// Reports a broken promise with the details and stops, so that libFuzzer
// keeps the input that showed it.
[[noreturn]] void fail(const char* what, const std::string& details);

// Whether every line of text from `from` on, each ended by a newline, fits
// 79 columns with no control character that would act on a terminal; with
// named, whether each also begins "mandrel: ". columns: how many columns a
// terminal gives a character's code point, or -1 for one that must not
// stand in a line as it is (an invisible one).
using ColumnsOf = int (*)(unsigned long code_point);
bool lines_fit(const std::string& text, std::size_t from, bool named, ColumnsOf columns);

// Keeps what the code under test writes to fd 1 (the screen set-up looks
// at it) away from any terminal the fuzzer runs on.
void quiet_file_descriptors();

}  // namespace fuzzing
