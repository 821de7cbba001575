// Reading the operator's answer line from stdin.
#pragma once

#include <console_io/console_io.hpp>

#include <cstddef>

namespace console_io::detail {

// An answer has at most 39 bytes; the rest of a longer line is read and
// dropped, so that the next question reads the next line. A UTF-8 character
// (a whole, well-formed sequence) that the cut would split is dropped whole.
constexpr std::size_t answer_capacity = 40;

// An answer line as it is read: the answer's 39 bytes, the three beyond
// them that show whether the cut splits a character, and the NUL that the
// reading writes after them. The answer's end is written where the cut
// falls.
constexpr std::size_t answer_line_capacity = (answer_capacity - 1) + 3 + 1;

// Reads one line from stdin and hands its bytes to keep at once, without
// its newline; a line that ends in CR LF reads as if it ended in LF. False
// when there is no line (end of input before its first character, or a
// read error) and when memory for the line ran out. A read interrupted by
// a signal is tried again, and one that would block waits for input; after
// a read that fails the stream's error indicator is cleared, so that the
// next line is read afresh.
bool read_line(line_sink keep, void* context);

// A line of any length, as a number or a text is read from it: in place
// while it is short, in memory of its own beyond that.
class WholeLine {
 public:
  WholeLine() noexcept {}  // NOLINT(cppcoreguidelines-pro-type-member-init,modernize-use-equals-default)
  ~WholeLine();
  WholeLine(const WholeLine&) = delete;
  WholeLine& operator=(const WholeLine&) = delete;

  // The line as a C text: a NUL byte in it ends it, as it ends any C text.
  [[nodiscard]] const char* text() const { return text_; }
  // The line's bytes, NUL bytes among them.
  [[nodiscard]] std::size_t length() const { return length_; }
  // Whether every byte of the line could be kept; when memory ran out, the
  // rest of the line was read and dropped.
  [[nodiscard]] bool whole() const { return whole_; }

  // Ends the text at length bytes, after the bytes have been written.
  void end(std::size_t length) {
    text_[length] = '\0';
    length_ = length;
  }

  // Where the bytes go, and how many fit before the end's byte.
  [[nodiscard]] char* room() const { return text_; }
  [[nodiscard]] std::size_t capacity() const { return capacity_ - 1; }
  // Doubles the room, keeping the first length bytes; false when memory
  // ran out, and then the room stays as it was.
  bool grow(std::size_t length);

 private:
  char local_[256];  // written before it is read: the reader keeps count
  char* text_ = local_;
  std::size_t capacity_ = sizeof local_;
  std::size_t length_ = 0;
  bool whole_ = true;
};

// Reads one whole line from stdin into line, as read_line does.
bool read_whole_line(WholeLine& line);

// The length of the first bytes of text, at most cut, that keep every
// UTF-8 character whole: a character that would straddle the cut is left
// out. available is how many bytes text has.
std::size_t whole_character_cut(const char* text, std::size_t cut, std::size_t available);

// Reads one line from stdin into line, and cuts it there to the answer, a
// C text without the newline; a line that ends in CR LF reads as if it
// ended in LF, and a NUL byte ends the answer as it ends any C text. False
// when there is no line: end of input before its first character, or a
// read error.
bool read_answer_line(char (&line)[answer_line_capacity]);

}  // namespace console_io::detail
