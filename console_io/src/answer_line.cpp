#include "answer_line.hpp"

#include <cstdio>
#include <cstring>

namespace console_io::detail {

bool read_answer_line(char (&answer)[answer_capacity]) {
  // One character beyond the answer is kept, so that a CR just before the
  // newline of a full-length answer can be recognised and dropped.
  char kept[answer_capacity + 1];
  std::size_t length = 0;
  int last = EOF;
  int c = EOF;
  while ((c = std::getc(stdin)) != EOF && c != '\n') {
    if (length < sizeof kept) {
      kept[length] = static_cast<char>(c);
    }
    ++length;
    last = c;
  }
  if (std::ferror(stdin) != 0 || (c == EOF && length == 0)) {
    return false;
  }
  if (c == '\n' && last == '\r') {
    --length;
  }
  const std::size_t answer_length = length < answer_capacity - 1 ? length : answer_capacity - 1;
  std::memcpy(answer, kept, answer_length);
  answer[answer_length] = '\0';
  return true;
}

}  // namespace console_io::detail
