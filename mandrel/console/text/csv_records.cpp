#include "text/csv_records.hpp"

#include <algorithm>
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
    input.crlf = input.crlf || input.line == 1;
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

bool may_separate(char c) { return c == ',' || c == ';' || c == '\t'; }

// Whether c parts fields. While the separator is not known (a header's),
// the first comma, semicolon or tab outside a quoted field is the one, and
// it becomes the record's for the rest of it: after "a,b;" the semicolon
// is text, and a quote after it opens nothing.
bool parts_fields(char c, char& separator) {
  if (separator == '\0' && may_separate(c)) {
    separator = c;
    return true;
  }
  return c == separator && separator != '\0';
}

// Where a record's quotes stand after one byte more, by the splitter's
// rule.
QuoteState next_quote_state(QuoteState state, char c, char& separator) {
  switch (state) {
    case QuoteState::field_start:
      return c == '"'                     ? QuoteState::quoted
             : parts_fields(c, separator) ? QuoteState::field_start
                                          : QuoteState::unquoted;
    case QuoteState::unquoted:
      return parts_fields(c, separator) ? QuoteState::field_start : QuoteState::unquoted;
    case QuoteState::quoted:
      return c == '"' ? QuoteState::quote_in_quoted : QuoteState::quoted;
    case QuoteState::quote_in_quoted:
      break;
  }
  return c == '"' ? QuoteState::quoted : parts_fields(c, separator) ? QuoteState::field_start : QuoteState::unquoted;
}

// The record's quotes after a line (or a piece of one) more, and the line
// its last quoted field opened on. Most lines hold no quote and begin
// outside one: then only the last byte matters.
void follow_quotes(CsvRecord& record, const Line& line, char& separator, long long line_number) {
  QuoteState state = record.quotes;
  if (line.length == 0) {
    return;
  }
  if (state != QuoteState::quoted && std::memchr(line.text, '"', line.length) == nullptr) {
    for (std::size_t i = 0; separator == '\0' && i < line.length; ++i) {
      parts_fields(line.text[i], separator);
    }
    record.quotes =
        line.text[line.length - 1] == separator && separator != '\0' ? QuoteState::field_start : QuoteState::unquoted;
    return;
  }
  for (std::size_t i = 0; i < line.length; ++i) {
    const char c = line.text[i];
    record.quote_line = state == QuoteState::field_start && c == '"' ? line_number : record.quote_line;
    state = next_quote_state(state, c, separator);
  }
  record.quotes = state;
}

}  // namespace

void split_record(CsvRecord& record, char separator) {
  std::memcpy(record.split, record.raw, record.length);
  record.split[record.length] = '\0';
  // A NUL byte would end the split there; it is split over as any other
  // byte (the record is faulty, its fields only shown as written).
  const bool nul = std::memchr(record.raw, '\0', record.length) != nullptr;
  for (char* c = record.split; nul && c < record.split + record.length; ++c) {
    *c = *c == '\0' ? '\x01' : *c;
  }
  const CsvSplit fields = split_csv_line(record.split, separator, record.fields, record_most_fields);
  record.count = fields.count;
  record.fault = nul ? CsvFault::nul_byte : fields.fault;
  record.rest = fields.rest;
}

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
  input.byte_order_mark = false;
  input.crlf = false;
}

namespace {

// The record grows by a line, or stops being held once it is too long;
// false where it is too long and left (the bytes that fit kept).
bool hold(CsvRecord& record, const Line& line, bool after_line_end, TooLong too_long) {
  if (record.too_long) {
    return true;
  }
  if ((!after_line_end || append(record, "\n", 1)) && !line.more && append(record, line.text, line.length)) {
    return true;
  }
  record.too_long = true;
  if (too_long == TooLong::left) {
    append(record, line.text, std::min(line.length, record_most_bytes - record.length));
    return false;
  }
  record.length = 0;
  record.count = 0;
  return true;
}

}  // namespace

RecordRead read_record(CsvInput& input, char given_separator, CsvRecord& record, TooLong too_long) {
  char separator = given_separator;  // a header's, once its first is seen
  record.length = 0;
  record.count = 0;
  record.rest = 0;
  record.too_long = false;
  record.fault = CsvFault::none;
  record.quotes = QuoteState::field_start;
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
      input.byte_order_mark = true;
    }
  }
  bool after_line_end = false;
  for (;;) {
    follow_quotes(record, line, separator, input.line + (line.more ? 1 : 0));
    if (!hold(record, line, after_line_end, too_long)) {
      return RecordRead::record;
    }
    if (!line.more && record.quotes != QuoteState::quoted) {
      break;  // the line ends the record
    }
    // A quoted field holds the end of the line, or the line goes on.
    after_line_end = !line.more;
    if (!next_line(input, line)) {
      if (input.error != 0) {
        return RecordRead::failed;
      }
      record.fault = CsvFault::open_quote;  // the end of the input within quotes
      break;
    }
  }
  if (!record.too_long) {
    const CsvFault at_end = record.fault;
    split_record(record, separator);
    record.fault = at_end != CsvFault::none && record.fault == CsvFault::none ? at_end : record.fault;
  }
  return RecordRead::record;
}

FieldSpan written_field(const CsvRecord& record, int i) {
  // Each field begins where it began in the raw text and ends before the
  // separator ahead of the next; the last split ends where the rest not
  // split begins, or at the record's end.
  const std::size_t split_end = record.rest != 0 ? record.rest - 1 : record.length;
  if (i >= record.count) {
    const std::size_t start = record.rest != 0 ? record.rest : record.length;
    return {start, record.length - start};
  }
  const auto start_of = [&](int k) { return static_cast<std::size_t>(record.fields[k] - record.split); };
  const std::size_t start = start_of(i);
  const std::size_t end = i + 1 < record.count ? start_of(i + 1) - 1 : split_end;
  return {start, end - start};
}

namespace {

// Whether the fields past those split are empty as well, each nothing or
// "" between its separators: a row of more separators than a record
// splits into is still a row of nothing.
bool rest_is_empty(const CsvRecord& record) {
  const char separator = record.raw[record.rest - 1];
  for (std::size_t i = record.rest;; ++i) {  // at a field's start
    if (i + 1 < record.length && record.raw[i] == '"' && record.raw[i + 1] == '"') {
      i += 2;
    }
    if (i == record.length) {
      return true;
    }
    if (record.raw[i] != separator) {
      return false;
    }
  }
}

}  // namespace

bool is_empty(const CsvRecord& record) {
  const bool many_fields = record.fault == CsvFault::too_many_fields;
  if (record.too_long || (record.fault != CsvFault::none && !many_fields)) {
    return false;
  }
  for (int i = 0; i < record.count; ++i) {
    if (record.fields[i][0] != '\0') {
      return false;
    }
  }
  return !many_fields || rest_is_empty(record);
}

char separator_of(const char* header, std::size_t length) {
  // The header read as its record is: the first separator outside quotes
  // is the one.
  char separator = '\0';
  QuoteState state = QuoteState::field_start;
  for (std::size_t i = 0; i < length && separator == '\0'; ++i) {
    state = next_quote_state(state, header[i], separator);
  }
  return separator != '\0' ? separator : ',';
}

}  // namespace mandrel
