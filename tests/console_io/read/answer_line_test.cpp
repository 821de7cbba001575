// Reading answer lines: one line a question, whatever the line holds, cut
// for a char slot at a whole UTF-8 character and read whole for a
// std::string, CR LF read as LF wherever the line's pieces end; and reads
// that a signal interrupts, or that would block, are no end of input.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console.hpp"
#include "slot.hpp"

#if !defined(_WIN32)
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

#include <poll.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "program.hpp"
#endif

namespace {

using testing_support::on_console;
using testing_support::Slot;

// Reading answer lines: one line a question, whatever the line holds.
TEST(AnswerLines, EachQuestionReadsItsOwnLine) {
  using namespace std::string_literals;
  const std::string thirty_nine(39, 'y');
  const std::string input = "12\r\n"s + std::string(45, 'x') + "\n" + "ab\0cd\n"s + "  spaced  \r\n" + "a\rb\n" +
                            thirty_nine + "\r\n" + thirty_nine + "z\r\n" + "last";
  Slot texts[9];
  for (Slot& text : texts) {
    text = Slot::text("before");
  }
  Slot number = Slot::of(std::int16_t{0});
  on_console(input, [&] {
    for (Slot& text : texts) {
      console_io::vin("Q", text.address(), "s", 0, "");
    }
    console_io::vin("N", number.address(), "d", 31, "");
  });
  EXPECT_STREQ(texts[0].c_str(), "12");                          // CR LF reads as LF
  EXPECT_STREQ(texts[1].c_str(), std::string(39, 'x').c_str());  // the rest of the line is dropped
  EXPECT_STREQ(texts[2].c_str(), "ab");                          // a NUL ends the answer
  EXPECT_STREQ(texts[3].c_str(), "  spaced  ");                  // nothing trimmed
  EXPECT_STREQ(texts[4].c_str(), "a\rb");                        // only a CR before the LF goes
  EXPECT_STREQ(texts[5].c_str(), thirty_nine.c_str());
  EXPECT_STREQ(texts[6].c_str(), thirty_nine.c_str());
  EXPECT_STREQ(texts[7].c_str(), "last");    // no final newline needed
  EXPECT_STREQ(texts[8].c_str(), "before");  // after the end: unchanged
  EXPECT_EQ(number.as<std::int16_t>(), 31);  // after the end: the default
}

// However long the last line, with its newline or without, it is read
// into the same fixed room and cut there.
TEST(AnswerLines, LinesOfEveryLengthNearTheCut) {
  for (std::size_t length = 1; length < 64; ++length) {
    for (const char* end : {"\n", "\r\n", ""}) {
      Slot text = Slot::text("before");
      const std::string line(length, 'w');
      on_console(line + end, [&] { console_io::vin("Q", text.address(), "s", 0, ""); });
      EXPECT_STREQ(text.c_str(), line.substr(0, 39).c_str()) << length << " " << std::strlen(end);
    }
  }
}

TEST(AnswerLines, StringSlotNeverTakesMoreThan39Characters) {
  Slot text = Slot::text("");
  std::memset(text.bytes + 40, 0x5a, sizeof text.bytes - 40);
  const std::string line(1000, 'q');
  on_console(line + "\n", [&] { console_io::vin("Q", text.address(), "s", 0, ""); });
  EXPECT_EQ(std::strlen(text.c_str()), 39U);
  for (std::size_t i = 40; i < sizeof text.bytes; ++i) {
    EXPECT_EQ(text.bytes[i], 0x5a) << i;
  }
}

// A line is read in pieces; a CR LF, a lone CR or a NUL that falls where
// one piece ends and the next begins is read as anywhere else.
TEST(AnswerLines, EndsAreFoundWhereverThePiecesEnd) {
  using namespace std::string_literals;
  for (const std::size_t before : {std::size_t{250}, std::size_t{1018}, std::size_t{4090}, std::size_t{8186}}) {
    for (std::size_t length = before; length < before + 12; ++length) {
      const std::string w(length, 'w');
      struct Case {
        std::string input;
        std::string after;
      };
      for (const Case& c : {Case{w + "\r\nnext\n", w}, Case{w + "\rx\n", w + "\rx"}, Case{w + "\r\r\n", w + "\r"},
                            Case{w + "\r", w + "\r"}, Case{w + "\0\r\n"s, w}}) {
        std::string text = "old";
        std::string next = "old";
        on_console(c.input, [&] {
          console_io::vin("Maker", text, "in");
          console_io::vin("Maker", next, "in");
        });
        EXPECT_EQ(text, c.after) << length;
        EXPECT_EQ(next, c.input.find("next") == std::string::npos ? "old" : "next") << length;
      }
    }
  }
}

}  // namespace

// The cut at 39 bytes never splits a UTF-8 character: one that would be split
// is dropped whole. Bytes that are not UTF-8 are cut where they stand.
TEST(AnswerLines, CutKeepsWholeUtf8Characters) {
  struct Cut {
    std::string line;
    std::string kept;
  };
  std::string e_acute_25;
  for (int i = 0; i < 25; ++i) {
    e_acute_25 += "\xc3\xa9";
  }
  const std::string a36(36, 'a');
  const std::string a37(37, 'a');
  const std::string a38(38, 'a');
  for (const Cut& cut : {
           Cut{e_acute_25, e_acute_25.substr(0, 38)},              // 19 of the 25
           Cut{a37 + "\xe2\x82\xac", a37},                         // a euro sign split after 2 of its 3 bytes
           Cut{a38 + "\xe2\x82\xac", a38},                         // ... after 1
           Cut{a36 + "\xe2\x82\xac" + "z", a36 + "\xe2\x82\xac"},  // ending at the cut, it stays
           Cut{a36 + "\xf0\x9f\x98\x80", a36},                     // four bytes, split after 3
           Cut{a38 + "\xff\xa9", a38 + "\xff"},                    // no UTF-8 lead byte
           Cut{a37 + "\x80\x80\x80\x80", a37 + "\x80\x80"},        // continuations with no lead
           Cut{a38 + "\xc3" + "x", a38 + "\xc3"},                  // a lead byte that nothing continues
           Cut{a36 + "\xc3\xa9\xa9\xa9", a36 + "\xc3\xa9\xa9"},    // a sequence longer than its lead says
           Cut{a37 + "\xf0\x9f\x98" + "x", a37 + "\xf0\x9f"},      // four announced, three there: not UTF-8
           Cut{a38 + "\xe2\x82", a38 + "\xe2"},                    // the line ends inside the sequence
       }) {
    Slot text = Slot::text("before");
    on_console(cut.line + "\n", [&] { console_io::vin("Q", text.address(), "s", 0, ""); });
    EXPECT_EQ(std::string(text.c_str()), cut.kept) << cut.line;
  }
}

// How a caller tells an answer from the end of input: C's end-of-file flag.
TEST(AnswerLines, EndOfInputIsSeenInTheEndOfFileFlag) {
  struct Ask {
    std::int16_t stored;
    bool at_end;
  };
  std::vector<Ask> asked;
  on_console("1\n2", [&] {
    for (int i = 0; i < 3; ++i) {
      std::int16_t value = 0;
      console_io::vin("Q", &value, "d", 9, "");
      asked.push_back(Ask{value, std::feof(stdin) != 0});
    }
  });
  ASSERT_EQ(asked.size(), 3U);
  EXPECT_EQ(asked[0].stored, 1);
  EXPECT_FALSE(asked[0].at_end);
  EXPECT_EQ(asked[1].stored, 2);  // the last line, without its newline
  EXPECT_TRUE(asked[1].at_end);
  EXPECT_EQ(asked[2].stored, 9);  // no answer at all: the default
  EXPECT_TRUE(asked[2].at_end);
}

#if !defined(_WIN32)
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
#endif
