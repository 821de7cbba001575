#include "text/csv_records.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system.hpp"

namespace mandrel {

namespace {

// What one read gave: bytes, the end of the input, or a failure and its
// cause.
struct Read {
  std::size_t got = 0;
  bool failed = false;
  int cause = 0;
};

// Up to size bytes of the stream, what is there at once: through its file
// with one read, which returns a row fed alone where fread would wait to
// fill the room; a stream with no file beneath it (one in memory) with
// fread. Nothing else reads the stream, so its own buffer holds nothing.
// A read interrupted by a signal is made again.
Read read_some(std::FILE* stream, char* room, std::size_t size) {
  const int descriptor = descriptor_of(stream);
  for (;;) {
    errno = 0;
    Read read_now;
    if (descriptor < 0) {
      read_now.got = std::fread(room, 1, size, stream);
      read_now.failed = read_now.got == 0 && std::ferror(stream) != 0;
      std::clearerr(stream);
    } else {
      const long long got = read_descriptor(descriptor, room, size);
      read_now.failed = got < 0;
      read_now.got = got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    read_now.cause = errno != 0 ? errno : EIO;
    if (!read_now.failed || read_now.cause != EINTR) {
      return read_now;
    }
  }
}

// Reads more bytes after those held, moving them to the buffer's start
// first; false at the end of the input or when the read failed.
bool refill(CsvInput& input) {
  if (input.ended) {
    return false;
  }
  if (input.start > 0) {
    std::memmove(input.buffer, input.buffer + input.start, input.end - input.start);
    input.end -= input.start;
    input.start = 0;
  }
  if (input.flush_before_waiting && read_would_wait(input.stream)) {
    std::fflush(stdout);
  }
  const Read got = read_some(input.stream, input.buffer + input.end, sizeof input.buffer - input.end);
  if (got.got > 0) {
    input.end += got.got;
    input.bytes += static_cast<long long>(got.got);
    return true;
  }
  input.ended = true;
  input.error = got.failed ? got.cause : 0;
  return false;
}

// The next line, without its end: where it begins in the buffer and its
// length, or false when there is none. A line longer than the buffer is
// given in pieces, each but the last with more set.
struct Line {
  const char* text;
  std::size_t length;
  bool more;  // the line goes on past this piece
};

// A line handed over whole: counted, and without the CR of a CR LF end.
Line ended_line(CsvInput& input, const char* text, std::size_t length) {
  ++input.line;
  if (length > 0 && text[length - 1] == '\r') {
    --length;
  }
  return {text, length, false};
}

bool next_line(CsvInput& input, Line& line) {
  std::size_t searched = input.start;
  for (;;) {
    const char* found = static_cast<const char*>(std::memchr(input.buffer + searched, '\n', input.end - searched));
    if (found != nullptr) {
      line =
          ended_line(input, input.buffer + input.start, static_cast<std::size_t>(found - (input.buffer + input.start)));
      input.start = static_cast<std::size_t>(found - input.buffer) + 1;
      return true;
    }
    searched = input.end - input.start;  // where the search goes on once the bytes have moved
    if (input.end - input.start == sizeof input.buffer) {
      line = {input.buffer, input.end, true};
      input.start = input.end;
      return true;
    }
    if (!refill(input)) {
      if (input.error != 0 || input.start == input.end) {
        return false;
      }
      line = ended_line(input, input.buffer + input.start, input.end - input.start);  // a last line without its end
      input.start = input.end;
      return true;
    }
    searched += input.start;  // 0 after the move
  }
}

// Appends a line (or a piece of one) to the record's raw text; false when
// it does not fit.
bool append(CsvRecord& record, const char* text, std::size_t length) {
  if (record.length + length > record_most_bytes) {
    return false;
  }
  std::memcpy(record.raw + record.length, text, length);
  record.length += length;
  return true;
}

}  // namespace

void split_record(CsvRecord& record, char separator) {
  std::memcpy(record.split, record.raw, record.length);
  record.split[record.length] = '\0';
  const CsvSplit fields = split_csv_line(record.split, separator, record.fields, record_most_fields);
  record.count = fields.count;
  record.fault = fields.fault;
}

namespace {

long long quotes_in(const char* text, std::size_t length) {
  long long quotes = 0;
  for (std::size_t i = 0; i < length; ++i) {
    quotes += text[i] == '"' ? 1 : 0;
  }
  return quotes;
}

// Passes over the rest of a record too long to keep: its lines until one
// that leaves no quote open. Without the bytes, a quote is followed by
// their count: an odd number of quotes since the record began leaves one
// open.
RecordRead drop_too_long(CsvInput& input, CsvRecord& record, Line line) {
  long long quotes = quotes_in(record.raw, record.length);
  record.too_long = true;
  record.length = 0;
  record.count = 0;
  for (;;) {
    quotes += quotes_in(line.text, line.length);
    if (!line.more && quotes % 2 == 0) {
      return RecordRead::record;
    }
    if (!next_line(input, line)) {
      return input.error != 0 ? RecordRead::failed : RecordRead::record;
    }
  }
}

}  // namespace

void start_input(CsvInput& input, std::FILE* stream, bool flush_before_waiting) {
  input.stream = stream;
  input.flush_before_waiting = flush_before_waiting;
  input.start = 0;
  input.end = 0;
  input.ended = false;
  input.error = 0;
  input.line = 0;
  input.bytes = 0;
  input.started = false;
}

RecordRead read_record(CsvInput& input, char separator, CsvRecord& record) {
  record.length = 0;
  record.count = 0;
  record.too_long = false;
  record.fault = CsvFault::none;
  Line line{};
  if (!next_line(input, line)) {
    return input.error != 0 ? RecordRead::failed : RecordRead::end;
  }
  record.line = input.line + (line.more ? 1 : 0);
  if (!input.started) {
    input.started = true;
    if (line.length >= 3 && std::memcmp(line.text, "\xEF\xBB\xBF", 3) == 0) {
      line.text += 3;
      line.length -= 3;
    }
  }
  for (;;) {
    if (line.more || !append(record, line.text, line.length)) {
      return drop_too_long(input, record, line);
    }
    split_record(record, separator);
    if (record.fault != CsvFault::open_quote) {
      return RecordRead::record;
    }
    // A quoted field holds the end of the line: the record goes on.
    if (!next_line(input, line)) {
      return input.error != 0 ? RecordRead::failed : RecordRead::record;  // the quote left open
    }
    if (!append(record, "\n", 1)) {
      return drop_too_long(input, record, line);
    }
  }
}

bool is_empty(const CsvRecord& record) {
  if (record.too_long || record.fault != CsvFault::none) {
    return false;
  }
  for (int i = 0; i < record.count; ++i) {
    if (record.fields[i][0] != '\0') {
      return false;
    }
  }
  return true;
}

char separator_of(const char* header, std::size_t length) {
  bool quoted = false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = header[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ',' || c == ';' || c == '\t')) {
      return c;
    }
  }
  return ',';
}

}  // namespace mandrel
