// The records of a CSV, read from a stream in constant memory: a
// line at a time, a record that a quoted field carries over several lines
// joined with its "\n"s. CR LF ends a line as LF does, and a UTF-8
// byte-order mark before the first record is passed over.
#pragma once

#include <cstddef>
#include <cstdio>

#include "text/csv_fields.hpp"

namespace mandrel {

// The most fields a record is split into; a record with more is refused.
inline constexpr int record_most_fields = 64;
// The most bytes a record holds; a longer one is refused, whole.
inline constexpr std::size_t record_most_bytes = 1 << 15;

struct CsvInput {
  std::FILE* stream = nullptr;
  // Standard output is flushed before a read that would wait for input,
  // so that whoever feeds the rows one at a time sees each row's result.
  bool flush_before_waiting = false;
  char buffer[1 << 16] = {};
  std::size_t start = 0;
  std::size_t end = 0;
  bool ended = false;
  int error = 0;                 // the cause of a read that failed
  long long line = 0;            // the lines read so far
  long long bytes = 0;           // the bytes read so far
  bool started = false;          // a record has been read: no byte-order mark stands before the next
  bool byte_order_mark = false;  // the input began with one
  bool crlf = false;             // its first line ended in CR LF
};

// Where a record's quotes stand after the bytes read so far, by the
// splitter's own rule: a quote opens a field only at the field's start,
// and within it two quotes are one and a quote alone closes it.
enum class QuoteState : unsigned char { field_start, unquoted, quoted, quote_in_quoted };

// One record: its raw text (quotes and separators as written), and the
// fields that split_csv_line makes of it.
struct CsvRecord {
  char raw[record_most_bytes + 1] = {};
  std::size_t length = 0;
  char split[record_most_bytes + 1] = {};
  char* fields[record_most_fields] = {};
  int count = 0;
  CsvFault fault = CsvFault::none;
  std::size_t rest = 0;      // with more fields than it splits into: where the first not split begins
  bool too_long = false;     // more than record_most_bytes: neither raw nor fields hold it
  long long line = 0;        // the line it begins on, from 1
  long long quote_line = 0;  // the line its last quoted field opened on
  QuoteState quotes = QuoteState::field_start;
};

enum class RecordRead { record, end, failed };

// What becomes of a record too long to hold: passed over to its end, by
// its quotes, so that the next record is read; or left where it stands,
// which ends the reading (a header, whose end may never come).
enum class TooLong { passed_over, left };

// Sets input to read stream from its start, nothing read yet.
void start_input(CsvInput& input, std::FILE* stream, bool flush_before_waiting);

// The next record, split with separator ('\0' while it is not known, as
// for a header: then the first comma, semicolon or tab outside quotes is
// the record's separator from there on). At the end of the
// input, end; a read that fails, failed (input.error says why), the
// records before it read and whole. A quote left open at the end of the
// input ends the record there, its fault open_quote; a NUL byte makes the
// record's fault nul_byte. A record too long to hold comes back too_long,
// its raw text the bytes that fit (with TooLong::left) or none.
RecordRead read_record(CsvInput& input, char separator, CsvRecord& record, TooLong too_long = TooLong::passed_over);

// Splits the record's raw text again, with separator.
void split_record(CsvRecord& record, char separator);

// Where a field of a split record stands in its raw text, as written.
struct FieldSpan {
  std::size_t start = 0;
  std::size_t length = 0;
};
FieldSpan written_field(const CsvRecord& record, int i);

// Whether a record is empty: an empty line, or separators alone.
bool is_empty(const CsvRecord& record);

// The separator a header is written with: the first comma, semicolon or
// tab outside quotes (a quoted field opens only at its start, and before
// the first separator only the header's first field has one); a comma
// when there is none.
char separator_of(const char* header, std::size_t length);

}  // namespace mandrel
