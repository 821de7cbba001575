#include "answer_line.hpp"

#include <console_io/console_io.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if !defined(_WIN32)
#include <poll.h>
#endif

namespace console_io::detail {

namespace {

// Collects the bytes of a line and hands them on in chunks, so that a line
// of any length costs one call of the sink per chunk.
class ChunkedLine {
 public:
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the chunk is filled before any use.
  ChunkedLine(line_sink keep, void* context) : keep_(keep), context_(context) {}

  void put(char byte) {
    if (length_ == sizeof chunk_) {
      flush();
    }
    chunk_[length_++] = byte;
  }

  void flush() {
    if (length_ > 0) {
      keep_(context_, chunk_, length_);
      length_ = 0;
    }
  }

 private:
  line_sink keep_;
  void* context_;
  char chunk_[256];  // written before it is read: put() fills it from the start
  std::size_t length_ = 0;
};

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// The length of the UTF-8 sequence that this byte begins, or 0 when it
// begins none (a continuation byte, or a byte UTF-8 never uses).
std::size_t sequence_length(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  if ((b & 0xE0U) == 0xC0U) {
    return 2;
  }
  if ((b & 0xF0U) == 0xE0U) {
    return 3;
  }
  if ((b & 0xF8U) == 0xF0U) {
    return 4;
  }
  return 0;
}

// After a read of stdin that gave no byte and set the error indicator:
// whether to read again. A signal that interrupted the read, and input
// that would block, are no failure: the indicator is cleared and, for the
// second, input is waited for.
bool read_again() {
#if defined(_WIN32)
  return false;
#else
  const int error = errno;
  if (error != EINTR && error != EAGAIN && error != EWOULDBLOCK) {
    return false;
  }
  std::clearerr(stdin);
  if (error != EINTR) {
    pollfd input = {fileno(stdin), POLLIN, 0};
    while (poll(&input, 1, -1) < 0 && errno == EINTR) {
    }
  }
  return true;
#endif
}

// stdin a byte at a time, each read locking the stream.
struct StreamInput {
  static int next() {
    int c = EOF;
    while ((c = std::getc(stdin)) == EOF && std::ferror(stdin) != 0 && read_again()) {
    }
    return c;
  }
  static bool failed() { return std::ferror(stdin) != 0; }
};

// stdin a byte at a time with the stream locked once for the whole line, as
// fgets reads it, rather than once a byte. Only for lines that no caller's
// code sees while they are read.
// The stream is held in a member: read through the global stdin, it would
// be loaded again after every byte stored, since a byte's store may change
// any object as far as the compiler knows.
class LockedInput {
 public:
#if defined(_WIN32)
  LockedInput() { _lock_file(stream_); }
  ~LockedInput() { _unlock_file(stream_); }
  int next() { return _getc_nolock(stream_); }
#else
  LockedInput() { flockfile(stream_); }
  ~LockedInput() { funlockfile(stream_); }
  int next() {
    int c = EOF;
    while ((c = getc_unlocked(stream_)) == EOF && std::ferror(stream_) != 0 && read_again()) {
    }
    return c;
  }
#endif
  bool failed() { return std::ferror(stream_) != 0; }
  LockedInput(const LockedInput&) = delete;
  LockedInput& operator=(const LockedInput&) = delete;

 private:
  std::FILE* const stream_ = stdin;
};

#if defined(_WIN32)
// A Ctrl-Z (0x1A) that begins a line ends the input, as it does for every
// Windows console program; inside a line it is a byte like any other. A
// program that reads stdin in binary mode gets it so from here; from then
// on no line is read. (In text mode the C runtime ends the input at any
// Ctrl-Z itself, and keeps that fact as this does.)
bool input_ended_by_ctrl_z = false;
constexpr int ctrl_z = 0x1A;
#endif

// Reads one line from input, handing each of its bytes to keep, without
// the newline and a CR just before it; false when there is no line. A CR
// is kept unless the newline follows it: the byte after it is read first,
// and then looked at as any byte is.
template <typename Input, typename Keep>
bool read_line_bytes(Input& input, Keep&& keep) {
#if defined(_WIN32)
  if (input_ended_by_ctrl_z) {
    return false;
  }
#endif
  int c = input.next();
#if defined(_WIN32)
  if (c == ctrl_z) {
    input_ended_by_ctrl_z = true;
    return false;
  }
#endif
  const bool any = c != EOF;
  while (c != EOF && c != '\n') {
    if (c == '\r') {
      c = input.next();
      if (c == '\n') {
        break;  // CR LF ends the line as LF does
      }
      keep('\r');
      continue;
    }
    keep(static_cast<char>(c));
    c = input.next();
  }
  if (input.failed()) {
    // This read failed; the next one may not.
    std::clearerr(stdin);
    return false;
  }
  return c != EOF || any;
}

}  // namespace

// Where to cut text, of which `available` bytes are known, at most at
// `cut` bytes, so that no UTF-8 character is split: a whole sequence (a
// lead byte and the continuation bytes it announces, all there) that
// begins before the cut and ends after it is dropped, the cut moving back
// to its lead byte. Bytes that are not UTF-8, an incomplete sequence among
// them, have no character to keep whole and are cut where they stand.
std::size_t whole_character_cut(const char* text, std::size_t cut, std::size_t available) {
  std::size_t lead = cut;
  while (lead > 0 && cut - lead < 3 && is_continuation(text[lead - 1])) {
    --lead;
  }
  if (lead == 0) {
    return cut;
  }
  --lead;
  const std::size_t length = sequence_length(text[lead]);
  if (length == 0 || lead + length <= cut || lead + length > available) {
    return cut;
  }
  for (std::size_t i = lead + 1; i < lead + length; ++i) {
    if (!is_continuation(text[i])) {
      return cut;
    }
  }
  return lead;
}

WholeLine::~WholeLine() {
  if (text_ != local_) {
    std::free(text_);
  }
}

bool WholeLine::grow(std::size_t length) {
  // Doubled each time, so that a long line costs a few copies of itself.
  char* larger = static_cast<char*>(std::malloc(2 * capacity_));
  if (larger == nullptr) {
    whole_ = false;
    return false;
  }
  std::memcpy(larger, text_, length);
  if (text_ != local_) {
    std::free(text_);
  }
  text_ = larger;
  capacity_ *= 2;
  return true;
}

bool read_whole_line(WholeLine& line) {
  // The bytes go through locals, which no byte written can change.
  char* text = line.room();
  std::size_t capacity = line.capacity();
  std::size_t length = 0;
  bool read = false;
  {
    LockedInput input;
    read = read_line_bytes(input, [&](char byte) {
      if (length == capacity) {
        if (!line.whole() || !line.grow(length)) {
          return;  // the rest of the line is read and dropped
        }
        text = line.room();
        capacity = line.capacity();
      }
      text[length++] = byte;
    });
  }
  line.end(length);
  return read;
}

bool read_line(line_sink keep, void* context) {
  ChunkedLine line(keep, context);
  StreamInput input;
  if (!read_line_bytes(input, [&](char byte) { line.put(byte); })) {
    return false;
  }
  line.flush();
  return true;
}

bool read_answer_line(char (&line)[answer_line_capacity]) {
  std::size_t length = 0;
  bool read = false;
  {
    LockedInput input;
    read = read_line_bytes(input, [&](char byte) {
      if (length < sizeof line) {
        line[length] = byte;
      }
      ++length;
    });
  }
  if (!read) {
    return false;
  }
  std::size_t answer_length = length;
  if (length > answer_capacity - 1) {
    answer_length = whole_character_cut(line, answer_capacity - 1, length < sizeof line ? length : sizeof line);
  }
  line[answer_length] = '\0';
  return true;
}

}  // namespace console_io::detail
