// The screen set-up as a terminal receives it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::mandrel_path;

// Runs the program under chosen values of TERM and NO_COLOR and looks for escape sequences in the
// bytes it sends. ScopedEnvironment has to be constructed before the run, so that the program
// starts with the value, and puts the old one back at the end of its scope. The tests compare the
// start and the end of the output, then search what lies between for a stray escape.
constexpr const char* banner = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\r\n\r\n";
constexpr const char* result = "Recommended mandrel diameter = 0.180 in\r\n";

// Sets an environment variable for the runs of one test; puts it back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string, since setenv may make the pointer from getenv
    // invalid.
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }
  ~ScopedEnvironment() {
    // The optional keeps a variable that was unset apart from one that was set but empty.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Screen, IsSetUpBeforeTheBannerAndGivesTheColoursBackAtTheEnd) {
  const ScopedEnvironment term("TERM", "xterm");
  const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""});
  // 80x25, green background, bright yellow text, then a clear that fills
  // every cell in those colours, and the cursor home; then the dialogue.
  const std::string set_up = "\x1b[8;25;80t\x1b[42m\x1b[93m\x1b[2J\x1b[H";
  EXPECT_EQ(run.out.substr(0, set_up.size() + std::strlen(banner)), set_up + banner);
  // After the result, the terminal's own colours and nothing else.
  const std::string end = std::string(result) + "\x1b[0m";
  // Sizes are unsigned, so with a shorter output the subtraction below would wrap round.
  ASSERT_GE(run.out.size(), end.size());
  EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end);
  // The next escape after the set-up is the closing one, whose length is 4 bytes, so the dialogue
  // has none.
  EXPECT_EQ(run.out.find('\x1b', set_up.size()), run.out.size() - 4);
  EXPECT_EQ(run.status, 0);
}

TEST(Screen, GivesTheColoursBackAlsoWhenTheRunFails) {
  const ScopedEnvironment term("TERM", "xterm");
  // The answer 0 makes the run fail, and the reset must still come last.
  const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "0", ""});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.substr(run.out.size() - 4), "\x1b[0m");
}

TEST(Screen, WithNoColorIsSizedAndClearedOnly) {
  const ScopedEnvironment term("TERM", "xterm");
  const ScopedEnvironment no_color("NO_COLOR", "1");
  const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""});
  const std::string set_up = "\x1b[8;25;80t\x1b[2J\x1b[H";
  EXPECT_EQ(run.out.substr(0, set_up.size() + std::strlen(banner)), set_up + banner);
  // With no colours set there is none to give back, so the closing reset is absent too.
  EXPECT_EQ(run.out.find('\x1b', set_up.size()), std::string::npos);
  EXPECT_EQ(run.status, 0);
}

TEST(Screen, AnEmptyNoColorStillColours) {
  const ScopedEnvironment term("TERM", "xterm");
  const ScopedEnvironment no_color("NO_COLOR", "");
  const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""});
  // rfind from position 0 can match only at the start of the text.
  EXPECT_EQ(run.out.rfind("\x1b[8;25;80t\x1b[42m\x1b[93m", 0), 0U);
}

TEST(Screen, IsNotTouchedOnADumbTerminal) {
  // The cast gives the list one element type; the null pointer makes ScopedEnvironment unset TERM.
  for (const char* value : {"dumb", "", static_cast<const char*>(nullptr)}) {
    const ScopedEnvironment term("TERM", value);
    const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""});
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << (value == nullptr ? "unset" : value);
    EXPECT_EQ(run.out.rfind(banner, 0), 0U);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(Screen, IsNotTouchedWhenOutputIsNoTerminal) {
  // TERM names a capable terminal, so only the kind of output can hold the escapes back.
  const ScopedEnvironment term("TERM", "xterm");
  const testing_support::Finished run = testing_support::run_program(mandrel_path, "\n\n\n");
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.out.rfind("Brenwick's", 0), 0U);
}

}  // namespace
