// mandrel against what the world can do to its standard streams.
#include <gtest/gtest.h>

#include <string>

#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::dialogue_with;
using testing_support::Finished;
using testing_support::Input;
using testing_support::mandrel_path;
using testing_support::Output;
using testing_support::run_program;
namespace errors = testing_support::errors;

// No input to be had is no error: every question takes its default, and
// one line says so.
TEST(Faults, StandardInputWithNothingToReadRunsOnTheDefaults) {
  for (const Input input : {Input::closed, Input::directory}) {
    const Finished run = run_program(mandrel_path, "", input);
    EXPECT_EQ(run.out, dialogue_with("0.180"));
    EXPECT_EQ(run.err, errors::input_ended("wire type"));
    EXPECT_EQ(run.status, 0);
  }
}

// A line of a mebibyte is read whole, and the next question reads the
// next line: blanks after a number are nothing to tell, and a number of a
// mebibyte of digits is the number it denotes.
TEST(Faults, MebibyteLinesAreReadWhole) {
  const std::string blanks(1 << 20, ' ');
  Finished run = run_program(mandrel_path, "1" + blanks + "\n");
  EXPECT_EQ(run.out, dialogue_with("0.183"));
  EXPECT_EQ(run.err, errors::input_ended("wire diameter"));
  run = run_program(mandrel_path, "1\n0.1" + blanks + "\n1\n");
  EXPECT_EQ(run.out, dialogue_with("0.851"));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  // The 1 after 39 zeros counts: the inside diameter is 1, not 0.
  run = run_program(mandrel_path, "0\n0.1\n0." + std::string(1 << 20, '0') + "1" + "e1048577\n");
  EXPECT_EQ(run.out, dialogue_with("0.828"));
  EXPECT_EQ(run.err, "");
}

TEST(Faults, BinaryAnswersAreNoNumbersOrEndAtTheirNul) {
  using namespace std::string_literals;
  EXPECT_EQ(run_program(mandrel_path, "\xff\xfe\x01\n\x80\x00 9\n\x1b[A\n"s).out, dialogue_with("0.180"));
  const Finished run = run_program(mandrel_path, "1\x00 7\n0.1\x00garbage\n1\x00\x00\n"s);
  EXPECT_EQ(run.out, dialogue_with("0.851"));
  EXPECT_EQ(run.status, 0);
}

// A CR alone is no line end: the first line is the whole of "1\r0.1\r1".
TEST(Faults, OnlyCrLfEndsALine) { EXPECT_EQ(run_program(mandrel_path, "1\r0.1\r1\r\n").out, dialogue_with("0.183")); }

// Output that cannot be delivered is no success, however it is lost, and
// whatever was asked: the dialogue, the help or the version.
TEST(Faults, LostOutputIsReportedWithStatus1) {
  struct Loss {
    Output output;
    const char* cause;
  };
  for (const Loss loss : {Loss{Output::full_device, "No space left on device"},
                          Loss{Output::closed_pipe, "Broken pipe"}, Loss{Output::closed, "Bad file descriptor"}}) {
    for (const char* option : {"", "--help", "--version"}) {
      const Finished run = run_program(mandrel_path, "\n\n\n", Input::piped, loss.output,
                                       *option == '\0' ? std::vector<std::string>{} : std::vector<std::string>{option});
      EXPECT_EQ(run.err, errors::cannot_write(loss.cause)) << option;
      EXPECT_EQ(run.status, 1) << option;
    }
  }
}

// Every mode's output lost, however standard output is buffered (stdbuf
// sets it unbuffered or line-buffered before mandrel runs): status 1, and
// the loss told once, with its cause.
TEST(Faults, LostOutputOfEveryModeIsToldOnceWithItsCause) {
  const std::vector<std::vector<std::string>> modes = {
      {"--table", "--wire-diameter=0.04"},
      {"--csv", "--wire-diameter=0.04", "--wire-diameter=0.05"},
      {"-r", "--wire-type=0", "--wire-diameter=0.04", "--mandrel-diameter=0.18"},
      {"-t", "--wire-type=0", "--wire-diameter=0.1", "--inside-diameter=1", "--trial-diameter=0.828",
       "--measured-diameter=1.05"},
      {"--stock", "--wire-type=0", "--wire-diameter=0.04", "--inside-diameter=0.203"},
      {"-e", "--material=music", "--wire-diameter=0.1", "--inside-diameter=1"}};
  for (const char* buffering : {"", "-o0", "-oL"}) {
    for (const std::vector<std::string>& mode : modes) {
      std::vector<std::string> arguments;
      std::string path = mandrel_path;
      if (*buffering != '\0') {
        path = "/usr/bin/stdbuf";
        arguments = {buffering, mandrel_path};
      }
      arguments.insert(arguments.end(), mode.begin(), mode.end());
      const Finished run = run_program(path, "", Input::piped, Output::full_device, arguments);
      EXPECT_EQ(run.err, errors::cannot_write("No space left on device")) << buffering << " " << mode[0];
      EXPECT_EQ(run.status, 1) << buffering << " " << mode[0];
    }
  }
}

// An answer's line too long for memory to hold keeps its default, says so,
// and the answers after it are read as ever (the address space limited to
// 48 MiB, the line 64 MiB).
TEST(Faults, ALineTooLongToHoldKeepsItsDefaultAndTheRestIsRead) {
  if (testing_support::under_valgrind() || !testing_support::address_space_can_be_limited()) {
    GTEST_SKIP() << "the address space is not limited under valgrind and the sanitizers";
  }
  const std::string input = std::string(64 << 20, '1') + "\n0.1\n1\n";
  const Finished run = run_program("/bin/bash", input, Input::piped, Output::piped,
                                   {"-c", std::string("ulimit -v 49152; exec ") + mandrel_path});
  EXPECT_EQ(run.out, dialogue_with("0.828"));
  EXPECT_EQ(run.err, "mandrel: too long a line for the wire type: the default 0 is used\n");
  EXPECT_EQ(run.status, 0);
}

// A warning or a note that cannot be written is no success either; a run
// with nothing to say on standard error loses nothing there.
TEST(Faults, LostLinesOnStandardErrorAreNoSuccess) {
  for (const Output lost : {Output::full_device, Output::closed, Output::closed_pipe}) {
    // valgrind, following the programs started, cannot start one whose
    // standard error is closed.
    if (lost == Output::closed && testing_support::under_valgrind()) {
      continue;
    }
    for (const char* answers : {"\n0.01\n1\n", "0\no.035\n\n"}) {
      const Finished run = run_program(mandrel_path, answers, Input::piped, Output::piped, {}, lost);
      EXPECT_EQ(run.status, 1) << answers;
      EXPECT_EQ(run.out.substr(0, 10), "Brenwick's") << answers;
    }
    const Finished quiet = run_program(mandrel_path, "\n\n\n", Input::piped, Output::piped, {}, lost);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, dialogue_with("0.180"));
  }
}

}  // namespace
