// Reads that a signal interrupts, or that would block, are no end of input:
// the answer that comes after them is the one stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <poll.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::run_through_pipes;

// Whether the process is blocked in a read, as the kernel tells.
bool blocked_in_read(pid_t child) {
  std::ifstream syscall("/proc/" + std::to_string(child) + "/syscall");
  long number = -1;
  return (syscall >> number) && number == SYS_read;
}

// Waits for the child's next read, interrupts it with SIGUSR1 and waits
// for the handler's mark, so that the answer comes only after the failed read.
void interrupt_the_read(pid_t child, int output, std::string& received) {
  while (!blocked_in_read(child)) {
    sched_yield();
  }
  const auto marks = std::count(received.begin(), received.end(), '!');
  kill(child, SIGUSR1);
  while (std::count(received.begin(), received.end(), '!') == marks) {
    pollfd readable = {output, POLLIN, 0};
    ASSERT_GT(poll(&readable, 1, 10000), 0) << "the handler never ran";
    char chunk[256];
    const ssize_t n = read(output, chunk, sizeof chunk);
    ASSERT_GT(n, 0);
    received.append(chunk, static_cast<std::size_t>(n));
  }
}

constexpr const char* reader = ANSWER_LINE_READER_PATH;

TEST(InterruptedReads, AreTriedAgain) {
  const Finished run = run_through_pipes(reader, {"0.5", "1.5mm", "2.5"}, "] ? ", {"signal"}, interrupt_the_read);
  EXPECT_EQ(run.out, "Q [-1 in] ? !0.5 typed\nQ [-1 in] ? !0.0590551 typed\nQ [-1 in] ? !2.5 typed\n");
  EXPECT_EQ(run.status, 0);
}

TEST(NonBlockingInput, IsWaitedFor) {
  const Finished run = run_through_pipes(reader, {"0.5", "", "2.5"}, "] ? ", {"non-blocking"});
  EXPECT_EQ(run.out, "Q [-1 in] ? 0.5 typed\nQ [-1 in] ? -1 default\nQ [-1 in] ? 2.5 typed\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

}  // namespace
