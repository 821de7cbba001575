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
  int error = 0;         // the cause of a read that failed
  long long line = 0;    // the lines read so far
  long long bytes = 0;   // the bytes read so far
  bool started = false;  // a record has been read: no byte-order mark stands before the next
};

// One record: its raw text (quotes and separators as written), and the
// fields that split_csv_line makes of it.
struct CsvRecord {
  char raw[record_most_bytes + 1] = {};
  std::size_t length = 0;
  char split[record_most_bytes + 1] = {};
  char* fields[record_most_fields] = {};
  int count = 0;
  CsvFault fault = CsvFault::none;
  bool too_long = false;  // more than record_most_bytes: neither raw nor fields hold it
  long long line = 0;     // the line it begins on, from 1
};

enum class RecordRead { record, end, failed };

// Sets input to read stream from its start, nothing read yet.
void start_input(CsvInput& input, std::FILE* stream, bool flush_before_waiting);

// The next record, split with separator. At the end of the input, end; a
// read that fails, failed (input.error says why), the records before it
// read and whole.
RecordRead read_record(CsvInput& input, char separator, CsvRecord& record);

// Splits the record's raw text again, with separator.
void split_record(CsvRecord& record, char separator);

// Whether a record is empty: an empty line, or separators alone.
bool is_empty(const CsvRecord& record);

// The separator a header is written with: the first comma, semicolon or
// tab outside quotes; a comma when there is none.
char separator_of(const char* header, std::size_t length);

}  // namespace mandrel
