#include "read/answer_line.hpp"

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

// After a read of stdin that set the error indicator: whether to read
// again. A signal that interrupted the read, and input that would block,
// are no failure: the indicator is cleared and, for the second, input is
// waited for.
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

// A line is read at most piece_size bytes at a time, as the stream's own
// buffer holds: a larger piece costs more to fill and search than it saves
// in calls (a byte of a 64 KiB piece costs nearly twice what one of a
// 4 KiB piece does).
constexpr std::size_t piece_size = 4096;

// What one read of a line's next bytes gave.
struct LinePiece {
  std::size_t length = 0;  // bytes stored, the newline not among them
  bool ended = false;      // the newline was read: the line is whole
  bool finished = false;   // the input ended before any byte of this piece
  bool failed = false;     // a read failed, and the line is lost
};

// After a read that set stdin's error indicator: whether to read again
// (see read_again); otherwise the indicator is cleared, since this read
// failed and the next one may not, and the piece is marked failed.
bool read_again_or_fail(LinePiece& piece) {
  if (read_again()) {
    return true;
  }
  std::clearerr(stdin);
  piece.failed = true;
  return false;
}

// Reads the line's next bytes into room, at most size - 1 of them (size is
// at least 2), with fgets: it takes them from the stream's buffer in bulk,
// where reading them a byte at a time costs some fifteen times as much.
// fgets tells only where the text it wrote ends, and a NUL byte of the line
// would end it early; so the room is first filled with newlines, which no
// line holds but at its end. The first newline in the room is then the
// line's own, followed by fgets' NUL, or the first one after that NUL, or,
// after a failed read, the first byte not written.
LinePiece read_piece(char* room, std::size_t size) {
  const int count = static_cast<int>(size < piece_size ? size : piece_size);
  LinePiece piece;
  for (;;) {
    std::memset(room, '\n', static_cast<std::size_t>(count));
    const bool wrote = std::fgets(room, count, stdin) != nullptr;
    const char* newline = static_cast<const char*>(std::memchr(room, '\n', static_cast<std::size_t>(count)));
    std::size_t stored =
        newline == nullptr ? static_cast<std::size_t>(count) : static_cast<std::size_t>(newline - room);
    if (wrote) {
      piece.ended = newline != nullptr && stored + 1 < static_cast<std::size_t>(count) && room[stored + 1] == '\0';
      if (!piece.ended) {
        --stored;  // the NUL that fgets wrote after the bytes
      }
    }
    piece.length = stored;
    if (piece.ended || std::ferror(stdin) == 0) {
      piece.finished = !wrote;  // the end of the input: fgets wrote nothing
      return piece;
    }
    if (!read_again_or_fail(piece) || stored > 0) {
      return piece;
    }
  }
}

#if defined(_WIN32)
// A Ctrl-Z (0x1A) that begins a line ends the input, as it does for every
// Windows console program; inside a line it is a byte like any other. A
// program that reads stdin in binary mode gets it so from here; from then
// on no line is read. (In text mode the C runtime ends the input at any
// Ctrl-Z itself, and keeps that fact as this does.)
bool input_ended_by_ctrl_z = false;
constexpr char ctrl_z = 0x1A;
#endif

// Whether the room was filled before the line ended.
bool is_full(const LinePiece& piece) { return !piece.ended && !piece.finished && !piece.failed; }

// Reads the line into room, after the length bytes already there, until it
// ends or the room (of size bytes, one of them for fgets' NUL) is full.
LinePiece fill(char* room, std::size_t size, std::size_t& length) {
  LinePiece piece;
  do {
    piece = read_piece(room + length, size - length);
    length += piece.length;
  } while (is_full(piece) && length < size - 1);
  return piece;
}

// A line's first bytes, up to first_bytes of them, are read one at a time,
// with the stream locked once for them all: for the short lines that most
// answers are, that costs less than a call of fgets, which costs as much as
// some ten bytes read so.
constexpr std::size_t first_bytes = 24;

// stdin locked for the bytes read while it lives.
class LockedInput {
 public:
#if defined(_WIN32)
  LockedInput() { _lock_file(stream_); }
  ~LockedInput() { _unlock_file(stream_); }
  int next() { return _getc_nolock(stream_); }
#elif defined(__wasi__)
  // WebAssembly runs one thread, and its C library has no stream locks.
  LockedInput() = default;
  ~LockedInput() = default;
  int next() { return getc_unlocked(stream_); }
#else
  LockedInput() { flockfile(stream_); }
  ~LockedInput() { funlockfile(stream_); }
  int next() { return getc_unlocked(stream_); }
#endif
  LockedInput(const LockedInput&) = delete;
  LockedInput& operator=(const LockedInput&) = delete;

 private:
  // Held in a member: read through the global stdin, the stream would be
  // loaded again after every byte stored, since a byte's store may change
  // any object as far as the compiler knows.
  std::FILE* const stream_ = stdin;
};

// Reads a line's first bytes into room, at most first_bytes and at most
// size - 1 of them, as read_piece reads any piece.
LinePiece read_first_bytes(char* room, std::size_t size) {
  const std::size_t most = size - 1 < first_bytes ? size - 1 : first_bytes;
  LinePiece piece;
  LockedInput input;
  while (piece.length < most) {
    const int c = input.next();
    if (c == '\n') {
      piece.ended = true;
      return piece;
    }
    if (c != EOF) {
      room[piece.length++] = static_cast<char>(c);
    } else if (std::ferror(stdin) == 0) {
      piece.finished = piece.length == 0;
      return piece;
    } else if (!read_again_or_fail(piece) || piece.length > 0) {
      return piece;
    }
  }
  return piece;
}

// Reads a line from its start into room, until it ends or the room is full.
LinePiece start_line(char* room, std::size_t size, std::size_t& length) {
  const LinePiece piece = read_first_bytes(room, size);
  length = piece.length;
  return is_full(piece) && length < size - 1 ? fill(room, size, length) : piece;
}

// Whether there is no line, after the first fill of its room: the input
// ended before it, a read failed, or, on Windows, a Ctrl-Z begins it.
bool no_line(const char* room, const LinePiece& piece, std::size_t length) {
#if defined(_WIN32)
  if (input_ended_by_ctrl_z || (length > 0 && room[0] == ctrl_z)) {
    input_ended_by_ctrl_z = true;
    return true;
  }
#else
  (void)room;
#endif
  return piece.failed || (piece.finished && length == 0);
}

// Reads the rest of a line and drops it, adding its length to length and
// keeping its last byte in last.
LinePiece drop_rest(std::size_t& length, char& last) {
  // What is dropped is never read: one room for every line of a thread,
  // off the stack.
  thread_local char room[piece_size];
  LinePiece piece;
  do {
    std::size_t got = 0;
    piece = fill(room, sizeof room, got);
    if (got > 0) {
      last = room[got - 1];
    }
    length += got;
  } while (is_full(piece));
  return piece;
}

// A line that ends in CR LF reads as if it ended in LF.
std::size_t without_cr(const LinePiece& last_piece, std::size_t length, char last_byte) {
  return last_piece.ended && length > 0 && last_byte == '\r' ? length - 1 : length;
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
  // Doubled each time, so that a long line costs a few copies of itself;
  // realloc may even move a large block without copying it.
  char* larger = static_cast<char*>(text_ == local_ ? std::malloc(2 * capacity_) : std::realloc(text_, 2 * capacity_));
  if (larger == nullptr) {
    whole_ = false;
    return false;
  }
  if (text_ == local_) {
    std::memcpy(larger, text_, length);
  }
  text_ = larger;
  capacity_ *= 2;
  return true;
}

bool read_whole_line(WholeLine& line) {
  std::size_t length = 0;
  LinePiece piece = start_line(line.room(), line.capacity() + 1, length);
  if (no_line(line.room(), piece, length)) {
    line.end(0);
    return false;
  }
  while (is_full(piece)) {
    if (!line.grow(length)) {
      std::size_t dropped = 0;
      char last = '\0';
      piece = drop_rest(dropped, last);
      break;
    }
    piece = fill(line.room(), line.capacity() + 1, length);
  }
  if (piece.failed) {
    line.end(0);
    return false;
  }
  line.end(without_cr(piece, length, length > 0 ? line.room()[length - 1] : '\0'));
  return true;
}

bool read_line(line_sink keep, void* context) {
  // Read whole, then handed over at once: a text the caller grows piece by
  // piece would be copied each time it grows.
  WholeLine line;
  if (!read_whole_line(line) || !line.whole()) {
    return false;
  }
  if (line.length() > 0) {
    keep(context, line.text(), line.length());
  }
  return true;
}

bool read_answer_line(char (&line)[answer_line_capacity]) {
  std::size_t length = 0;
  LinePiece piece = start_line(line, sizeof line, length);
  if (no_line(line, piece, length)) {
    return false;
  }
  const std::size_t known = length;
  char last = length > 0 ? line[length - 1] : '\0';
  if (is_full(piece)) {
    piece = drop_rest(length, last);
    if (piece.failed) {
      return false;
    }
  }
  length = without_cr(piece, length, last);
  std::size_t answer_length = length;
  if (length > answer_capacity - 1) {
    answer_length = whole_character_cut(line, answer_capacity - 1, length < known ? length : known);
  }
  line[answer_length] = '\0';
  return true;
}

}  // namespace console_io::detail
