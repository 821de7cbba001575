// A batch: the header names the columns, each row is one spring, worked
// out as the dialogue works out its answers and written at once. What the
// dialogue would say of a row on standard error goes into its note column;
// a row that gives no result gets empty result cells and its note, and the
// batch goes on.
#include "modes/batch/batch.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "modes/batch/batch_header.hpp"
#include "modes/batch/batch_output.hpp"
#include "modes/batch/batch_progress.hpp"
#include "modes/batch/batch_rows.hpp"
#include "platform/system.hpp"
#include "questions/questions.hpp"
#include "words/result_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

constexpr int wrong_input_status = 2;

// Kept with the program rather than on the stack: some 200 KiB.
constinit BatchBuffers batch_buffers;

bool output_is_file() { return regular_file_size(1) >= 0; }

// "mandrel: 'path': what: cause".
void say_about_input(const char* path, const char* what, int cause) {
  char message[160];
  std::snprintf(message, sizeof message, "%s: %s", what, std::strerror(cause));
  say_about_file(path, 0, message);
}

std::FILE* open_input(const CommandLine& line) {
  if (batch_reads_standard_input(line)) {
    return stdin;
  }
  std::FILE* stream = std::fopen(line.input, "rb");
  if (stream == nullptr) {
    say_about_input(line.input, "cannot be opened", errno);
  }
  return stream;
}

void close_input(const CommandLine& line, std::FILE* stream) {
  if (!batch_reads_standard_input(line)) {
    std::fclose(stream);
  }
}

void report_read_failure(const CommandLine& line, int cause) {
  if (batch_reads_standard_input(line)) {
    say_formatted("%scannot read standard input: %s\n", note_start, std::strerror(cause));
    return;
  }
  say_about_input(line.input, "cannot be read", cause);
}

// A header is one line of a size to hold, ended by LF or CR LF; false,
// said, for one that is not.
bool header_is_a_line(const CsvRecord& header) {
  if (std::memchr(header.raw, '\r', header.length) != nullptr) {
    say("mandrel: the input's lines end in CR alone: write them with LF or CR LF\n");
    return false;
  }
  if (header.too_long) {
    say_formatted("%sthe header is longer than %d bytes\n", note_start, static_cast<int>(record_most_bytes));
    return false;
  }
  return true;
}

// The header: the first record that is not empty, one line of a size to
// hold, split with its own separator and read for its columns; false, said,
// for none or one refused.
bool take_header(BatchRun& run, BatchBuffers& buffers) {
  CsvInput& input = buffers.input;
  CsvRecord& record = buffers.record;
  // The header's separator is not known until it is read: any of them
  // parts its fields; it is split again with its own.
  RecordRead read = read_record(input, '\0', record, TooLong::left);
  while (read == RecordRead::record && is_empty(record)) {
    read = read_record(input, '\0', record, TooLong::left);
  }
  if (read != RecordRead::record) {
    if (read == RecordRead::failed) {
      report_read_failure(run.line, input.error);
    } else {
      say_formatted("%sthe input has no header: it names the columns\n", note_start);
    }
    return false;
  }
  if (!header_is_a_line(record)) {
    return false;
  }
  run.separator = separator_of(record.raw, record.length);
  run.decimal_comma = run.separator == ';';
  run.byte_order_mark = input.byte_order_mark;
  run.line_end = input.crlf ? "\r\n" : "\n";
  split_record(record, run.separator);
  return read_header(run, record);
}

int run_rows(BatchRun& run, BatchBuffers& buffers) {
  CsvInput& input = buffers.input;
  CsvRecord& record = buffers.record;
  if (!take_header(run, buffers)) {
    return wrong_input_status;
  }
  run.materials = run.given.material != nullptr || run.columns.of[static_cast<int>(Field::material)] >= 0;
  buffers.row.length = 0;
  add_header_row(buffers.row, run, record);
  write_row(buffers.row);
  Progress progress = progress_for(run.line, descriptor_of(input.stream));
  long long rows = 0;
  long long failed = 0;
  long long first_failed = 0;
  RecordRead read = RecordRead::record;
  for (;;) {
    read = read_record(input, run.separator, record);
    if (read != RecordRead::record || std::ferror(stdout) != 0) {
      break;
    }
    if (is_empty(record)) {
      continue;
    }
    ++rows;
    if (!work_out_row(run, record, buffers)) {
      first_failed = failed == 0 ? record.line : first_failed;
      ++failed;
    }
    show_progress(progress, rows, input.bytes - static_cast<long long>(input.end - input.start));
  }
  clear_progress(progress);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  if (read == RecordRead::failed) {
    report_read_failure(run.line, input.error);
    return wrong_input_status;
  }
  if (failed > 0) {
    say_formatted("%s%lld of %lld rows gave no result; the first is on line %lld\n", note_start, failed, rows,
                  first_failed);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace

bool batch_reads_standard_input(const CommandLine& line) {
  return line.input == nullptr || std::strcmp(line.input, "-") == 0;
}

int run_batch(const CommandLine& line, const GivenValues& given, const ShopMaterials* shop) {
  std::FILE* stream = open_input(line);
  if (stream == nullptr) {
    return wrong_input_status;
  }
  if (same_regular_file(descriptor_of(stream), 1)) {
    // Its own rows would be read back after it, and written again, without end.
    if (batch_reads_standard_input(line)) {
      say("mandrel: standard input and standard output are the same file\n");
    } else {
      say_about_file(line.input, 0, "the input is the standard output");
    }
    close_input(line, stream);
    return wrong_input_status;
  }
  BatchBuffers& buffers = batch_buffers;
  start_input(buffers.input, stream, !output_is_file());
  BatchRun run{.line = line, .units = &units_of(line), .given = given, .shop = shop};
  run.reverse = line.mode == Mode::reverse;
  run.request.in_millimetres = line.metric;
  run.request.springback_factor = given.springback;
  run.request.stock_parts = line.stock ? run.units->stock_parts : 0;
  const int status = run_rows(run, buffers);
  close_input(line, stream);
  return finished(status);
}

}  // namespace mandrel
