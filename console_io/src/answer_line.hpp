// Reading the operator's answer line from stdin.
#pragma once

#include <console_io/console_io.hpp>

#include <cstddef>

namespace console_io::detail {

// An answer has at most 39 bytes; the rest of a longer line is read and
// dropped, so that the next question reads the next line. A UTF-8 character
// (a whole, well-formed sequence) that the cut would split is dropped whole.
constexpr std::size_t answer_capacity = 40;

// An answer line as it is read: the answer's 39 bytes and the three beyond
// them that show whether the cut splits a character. The answer's end is
// written where the cut falls, inside them.
constexpr std::size_t answer_line_capacity = (answer_capacity - 1) + 3;

// Reads one line from stdin, handing its bytes to keep, in chunks and in
// order, without its newline; a line that ends in CR LF reads as if it ended
// in LF. False when there is no line: end of input before its first
// character, or a read error.
bool read_line(line_sink keep, void* context);

// Reads one line from stdin into line, and cuts it there to the answer, a
// C text without the newline; a line that ends in CR LF reads as if it
// ended in LF, and a NUL byte ends the answer as it ends any C text. False
// when there is no line: end of input before its first character, or a
// read error.
bool read_answer_line(char (&line)[answer_line_capacity]);

}  // namespace console_io::detail
