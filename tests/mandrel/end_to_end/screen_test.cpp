// The screen set-up as a terminal receives it.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::mandrel_path;

constexpr const char* banner = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\r\n\r\n";
constexpr const char* result = "Recommended mandrel diameter = 0.180 in\r\n";

// Sets an environment variable for the runs of one test; puts it back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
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
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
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
  ASSERT_GE(run.out.size(), end.size());
  EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end);
  EXPECT_EQ(run.out.find('\x1b', set_up.size()), run.out.size() - 4);
  EXPECT_EQ(run.status, 0);
}

TEST(Screen, GivesTheColoursBackAlsoWhenTheRunFails) {
  const ScopedEnvironment term("TERM", "xterm");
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
  EXPECT_EQ(run.out.find('\x1b', set_up.size()), std::string::npos);
  EXPECT_EQ(run.status, 0);
}

TEST(Screen, AnEmptyNoColorStillColours) {
  const ScopedEnvironment term("TERM", "xterm");
  const ScopedEnvironment no_color("NO_COLOR", "");
  const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""});
  EXPECT_EQ(run.out.rfind("\x1b[8;25;80t\x1b[42m\x1b[93m", 0), 0U);
}

TEST(Screen, IsNotTouchedOnADumbTerminal) {
  for (const char* value : {"dumb", "", static_cast<const char*>(nullptr)}) {
    const ScopedEnvironment term("TERM", value);
    const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""});
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << (value == nullptr ? "unset" : value);
    EXPECT_EQ(run.out.rfind(banner, 0), 0U);
    EXPECT_EQ(run.status, 0);
  }
}

// A run given every value asks nothing: the terminal gets the result
// line alone, in its own colours, for a script to read.
TEST(Screen, IsNotTouchedWhenNothingIsAsked) {
  const ScopedEnvironment term("TERM", "xterm");
  const testing_support::Finished run = testing_support::run_in_terminal(
      mandrel_path, {}, "] ? ", {}, {}, {"--wire-type=0", "--wire-diameter=0.1", "--inside-diameter=1"});
  EXPECT_EQ(run.out, "Recommended mandrel diameter = 0.828 in\r\n");
  EXPECT_EQ(run.status, 0);
  // One question left, and the screen is set up for it.
  const testing_support::Finished asked =
      testing_support::run_in_terminal(mandrel_path, {""}, "] ? ", {}, {}, {"--wire-type=0", "--wire-diameter=0.1"});
  EXPECT_EQ(asked.out.rfind("\x1b[8;25;80t\x1b[42m\x1b[93m\x1b[2J\x1b[H", 0), 0U);
  EXPECT_NE(asked.out.find("Spring inside diameter [0.203 in] ? "), std::string::npos);
  EXPECT_EQ(asked.out.find("Wire diameter ["), std::string::npos);
}

TEST(Screen, IsNotTouchedWhenOutputIsNoTerminal) {
  const ScopedEnvironment term("TERM", "xterm");
  const testing_support::Finished run = testing_support::run_program(mandrel_path, "\n\n\n");
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.out.rfind("Brenwick's", 0), 0U);
}

// Reads what the terminal receives until it holds the text after from;
// fails after ten seconds.
void read_until(int output, std::string& received, std::size_t from, const std::string& text) {
  while (received.find(text, from) == std::string::npos) {
    pollfd readable = {output, POLLIN, 0};
    ASSERT_GT(poll(&readable, 1, 10000), 0) << "never came: " << text;
    char chunk[4096];
    const ssize_t n = read(output, chunk, sizeof chunk);
    ASSERT_GT(n, 0) << "the terminal closed before: " << text;
    received.append(chunk, static_cast<std::size_t>(n));
  }
}

// Waits, without reaping it, until the child is stopped or has ended;
// fails after ten seconds.
siginfo_t await_child(pid_t child, int events) {
  siginfo_t info{};
  for (int tries = 0; tries < 100000; ++tries) {
    info.si_pid = 0;
    if (waitid(P_PID, static_cast<id_t>(child), &info, events | WNOHANG | WNOWAIT) == 0 && info.si_pid == child) {
      return info;
    }
    pollfd none = {-1, 0, 0};
    poll(&none, 0, 1);  // the child's own pace, a millisecond a look
  }
  ADD_FAILURE() << "the child never changed";
  return info;
}

constexpr testing_support::TerminalSize wide = {30, 100};

// The size a terminal reported before the run is asked for again after it.
TEST(Screen, GivesTheSizeBackAtTheEnd) {
  const ScopedEnvironment term("TERM", "xterm");
  const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""}, "] ? ", wide);
  EXPECT_EQ(run.out.rfind("\x1b[8;25;80t\x1b[42m\x1b[93m", 0), 0U);
  const std::string end = std::string(result) + "\x1b[0m\x1b[8;30;100t";
  ASSERT_GE(run.out.size(), end.size());
  EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end);
  // With NO_COLOR the size alone.
  const ScopedEnvironment no_color("NO_COLOR", "1");
  const testing_support::Finished plain = testing_support::run_in_terminal(mandrel_path, {"", "", ""}, "] ? ", wide);
  const std::string size_back = "\x1b[8;30;100t";
  EXPECT_EQ(plain.out.substr(plain.out.size() - size_back.size()), size_back);
}

// Every signal that ends a process by default gives the screen back
// first, then ends it by that signal.
TEST(Screen, EndingSignalsGiveTheScreenBack) {
  const ScopedEnvironment term("TERM", "xterm");
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPROF}) {
    const testing_support::Finished run = testing_support::run_in_terminal(
        mandrel_path, {""}, "] ? ", wide, [&](pid_t child, int output, std::string& received) {
          const std::size_t from = received.size();
          kill(child, signal_number);
          read_until(output, received, from, "\x1b[0m\x1b[8;30;100t");
          await_child(child, WEXITED);
        });
    EXPECT_EQ(run.status, 128 + signal_number) << strsignal(signal_number);
    EXPECT_NE(run.out.find("? \x1b[0m\x1b[8;30;100t"), std::string::npos) << strsignal(signal_number);
  }
}

// With the terminal's output stopped (Ctrl-S) a signal still ends the run
// at once: what could not be written is dropped.
TEST(Screen, EndsAtOnceWhenTheTerminalsOutputIsStopped) {
  const ScopedEnvironment term("TERM", "xterm");
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    const testing_support::Finished run = testing_support::run_in_terminal(
        mandrel_path, {""}, "] ? ", wide, [&](pid_t child, int output, std::string& /*received*/) {
          const char stop_output = '\x13';  // Ctrl-S
          ASSERT_EQ(write(output, &stop_output, 1), 1);
          kill(child, signal_number);
          const siginfo_t ended = await_child(child, WEXITED);
          EXPECT_EQ(ended.si_code, CLD_KILLED);
          const char start_output = '\x11';  // Ctrl-Q
          ASSERT_EQ(write(output, &start_output, 1), 1);
        });
    EXPECT_EQ(run.status, 128 + signal_number) << strsignal(signal_number);
  }
}

// Ctrl-Z under a job-control shell: the terminal has its own colours
// while mandrel is stopped and the shell says so; after fg the screen's
// colours are set again, without clearing, and the dialogue goes on
// yellow on green.
TEST(Screen, StoppedAndContinuedGivesTheColoursBackAndTakesThemAgain) {
  if (testing_support::under_valgrind()) {
    GTEST_SKIP() << "valgrind carries out no job-control stop of the programs it follows";
  }
  const ScopedEnvironment term("TERM", "xterm");
  bool stopped = false;
  const testing_support::Finished run =
      testing_support::run_in_terminal("/bin/bash", {"", "", ""}, "] ? ", wide,
                                       [&](pid_t /*shell*/, int output, std::string& received) {
                                         if (stopped) {
                                           return;
                                         }
                                         stopped = true;
                                         const std::size_t from = received.size();
                                         const char suspend = '\x1a';  // Ctrl-Z
                                         ASSERT_EQ(write(output, &suspend, 1), 1);
                                         read_until(output, received, from, "\x1b[42m\x1b[93m");
                                       },
                                       {"-c", "set -m; \"$0\"; fg; echo \"exit status $?\"", mandrel_path});
  const std::size_t first = run.out.find("] ? ");
  ASSERT_NE(first, std::string::npos);
  const std::size_t own = run.out.find("\x1b[0m", first);
  const std::size_t shell_says = run.out.find("Stopped", first);
  const std::size_t again = run.out.find("\x1b[42m\x1b[93m", first);
  EXPECT_LT(own, shell_says);
  EXPECT_LT(shell_says, again);
  EXPECT_NE(again, std::string::npos);
  EXPECT_EQ(run.out.find("\x1b[2J", first), std::string::npos) << "cleared again";
  EXPECT_NE(run.out.find(result, again), std::string::npos);
  EXPECT_NE(run.out.find("exit status 0"), std::string::npos);
}

// Started in the background, mandrel paints the screen and stops at its
// first read (SIGTTIN), in the terminal's own colours; after fg the
// dialogue goes on yellow on green.
TEST(Screen, StartedInTheBackgroundStopsInTheTerminalsOwnColours) {
  if (testing_support::under_valgrind()) {
    GTEST_SKIP() << "valgrind carries out no job-control stop of the programs it follows";
  }
  const ScopedEnvironment term("TERM", "xterm");
  bool continued = false;
  const testing_support::Finished run =
      testing_support::run_in_terminal("/bin/bash", {"", "", ""}, "] ? ", wide,
                                       [&](pid_t /*shell*/, int output, std::string& received) {
                                         if (!continued) {
                                           continued = true;
                                           const std::size_t first = received.find("] ? ");
                                           read_until(output, received, first, "\x1b[42m\x1b[93m");
                                         }
                                       },
                                       {"-c", "set -m; \"$0\" & wait; fg; echo \"exit status $?\"", mandrel_path});
  const std::size_t first = run.out.find("] ? ");
  ASSERT_NE(first, std::string::npos);
  const std::size_t own = run.out.find("\x1b[0m", first);
  const std::size_t again = run.out.find("\x1b[42m\x1b[93m", first);
  EXPECT_LT(own, again);
  EXPECT_NE(again, std::string::npos);
  EXPECT_NE(run.out.find(result, again), std::string::npos);
  EXPECT_NE(run.out.find("exit status 0"), std::string::npos);
}

// A stop signal from anywhere takes the same way: the colours back, and
// again once continued. (The pseudo-terminal's session has no shell, so
// its process group is orphaned and the stop itself is not carried out.)
TEST(Screen, EveryStopSignalGivesTheColoursBack) {
  const ScopedEnvironment term("TERM", "xterm");
  for (const int stop : {SIGTSTP, SIGTTIN, SIGTTOU}) {
    bool signalled = false;
    const testing_support::Finished run = testing_support::run_in_terminal(
        mandrel_path, {"", "", ""}, "] ? ", wide, [&](pid_t child, int output, std::string& received) {
          if (signalled) {
            return;
          }
          signalled = true;
          const std::size_t from = received.size();
          kill(child, stop);
          read_until(output, received, from, "\x1b[0m");
          kill(child, SIGCONT);
          read_until(output, received, from, "\x1b[0m\x1b[42m\x1b[93m");
        });
    EXPECT_EQ(run.status, 0) << strsignal(stop);
    const std::string end = "\x1b[0m\x1b[8;30;100t";
    EXPECT_EQ(run.out.substr(run.out.size() - end.size()), end) << strsignal(stop);
  }
}

}  // namespace
