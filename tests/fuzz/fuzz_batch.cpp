// Whole batches: arbitrary CSV bytes fed through a pipe in pieces of a
// size the input chooses, under a few options and an optional materials
// file. What comes out is read again here, apart from the program's own
// reader, by the rules the batch documents (RFC 4180: a quote opens a
// field only at its start, two quotes in one are one; LF or CR LF ends a
// record outside quotes; a byte-order mark before the first), and held to
// its promises: every input row is an output row, in order; a clean row's
// own fields come back as they were; an empty result has its note; the
// status and the count line tell the rows that gave none.
//
// The input: a byte of options, a byte of the pieces' size, then, with the
// materials option, the materials file up to a NUL; the rest is the CSV.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/run.hpp"
#include "fuzz_console.hpp"

namespace {

constexpr std::size_t record_most_bytes = 1 << 15;  // the batch's documented limit

struct Record {
  std::vector<std::string> fields;
  bool clean = true;  // no text after a quote, no quote left open
  bool nul = false;   // a NUL byte, which no field of text holds
  bool too_long = false;
  long long line = 0;  // the line it begins on
  std::string raw;     // as written, without its line end
};

// The text as lines, each line's end a LF: a CR before a LF (and at the
// very end) is the line end's, and a byte-order mark before the first
// line is no text.
std::string lines_of(const std::string& text, bool& byte_order_mark) {
  byte_order_mark = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
  std::string lines;
  for (std::size_t at = byte_order_mark ? 3 : 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    const bool ended = end != std::string::npos;
    end = ended ? end : text.size();
    std::size_t length = end - at;
    if (length > 0 && text[end - 1] == '\r') {
      --length;
    }
    lines.append(text, at, length);
    if (ended) {
      lines += '\n';
    }
    at = end + 1;
  }
  return lines;
}

// Whether c parts fields; while the separator is not known (a header's),
// the first comma, semicolon or tab outside quotes becomes the record's.
bool parts_fields(char c, char& separator) {
  if (separator == '\0' && (c == ',' || c == ';' || c == '\t')) {
    separator = c;
    return true;
  }
  return separator != '\0' && c == separator;
}

// The next record of lines from at, by the rules above; false at the end.
// Strictly read (the output), a CR ends a line only before a LF outside
// quotes; within them it is the field's, as RFC 4180 has it.
bool next_record(const std::string& lines, std::size_t& at, char separator, long long& line, Record& record,
                 bool strict = false) {
  if (at >= lines.size()) {
    return false;
  }
  record = Record{};
  record.line = line + 1;
  const std::size_t begin = at;
  std::string field;
  enum { start, plain, quoted, after_quote } state = start;
  bool ended = false;
  while (at < lines.size()) {
    const char c = lines[at++];
    if (strict && c == '\r' && state != quoted && at < lines.size() && lines[at] == '\n') {
      continue;
    }
    if (c == '\n') {
      ++line;
      if (state != quoted) {
        ended = true;
        break;
      }
    }
    record.nul = record.nul || c == '\0';
    switch (state) {
      case start:
      case plain:
        if (c == '"' && state == start) {
          state = quoted;
        } else if (parts_fields(c, separator)) {
          record.fields.push_back(field);
          field.clear();
          state = start;
        } else {
          field += c;
          state = plain;
        }
        break;
      case quoted:
        if (c == '"') {
          state = after_quote;
        } else {
          field += c;
        }
        break;
      case after_quote:
        if (c == '"') {
          field += '"';
          state = quoted;
        } else if (parts_fields(c, separator)) {
          record.fields.push_back(field);
          field.clear();
          state = start;
        } else {
          field += c;
          state = plain;
          record.clean = false;  // text after a closing quote
        }
        break;
    }
  }
  if (!ended) {
    ++line;
    record.clean = record.clean && state != quoted;  // a quote left open at the end
  }
  record.fields.push_back(field);
  record.raw = lines.substr(begin, at - begin - (ended ? 1 : 0));
  record.too_long = record.raw.size() > record_most_bytes;
  return true;
}

bool is_empty(const Record& record) {
  if (!record.clean || record.nul || record.too_long) {
    return false;
  }
  return std::ranges::all_of(record.fields, [](const std::string& field) { return field.empty(); });
}

// A file that lives as long as the process does not ask it to: a memory
// file, named by its descriptor.
std::string memory_file(const std::string& content) {
  const int file = memfd_create("fuzz_batch", 0);
  if (file < 0 || write(file, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
    fuzzing::fail("no memory file", "");
  }
  return "/proc/self/fd/" + std::to_string(file);
}

void close_memory_file(const std::string& path) { close(std::stoi(path.substr(path.rfind('/') + 1))); }

struct Run {
  int status = -1;
  std::string out;
  std::string err;
};

// The batch with its CSV written into a pipe, piece by piece, as a slow
// writer would.
Run run_batch(std::vector<std::string> arguments, const std::string& csv, std::size_t piece) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) {
    fuzzing::fail("no pipe", "");
  }
  arguments.push_back("--input=/proc/self/fd/" + std::to_string(pipe_ends[0]));
  std::thread writer([&] {
    for (std::size_t at = 0; at < csv.size(); at += piece) {
      const std::size_t size = csv.size() - at < piece ? csv.size() - at : piece;
      if (write(pipe_ends[1], csv.data() + at, size) != static_cast<ssize_t>(size)) {
        break;  // the batch stopped reading
      }
    }
    close(pipe_ends[1]);
  });
  std::vector<const char*> argv = {"mandrel"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  Run run;
  {
    fuzzing::ScriptedConsole console(nullptr, 0);
    run.status = mandrel::run(static_cast<int>(argv.size()), argv.data());
    run.out = console.take_output();
    run.err = console.take_errors();
  }
  // The batch has closed its input: a writer still writing finds no reader.
  close(pipe_ends[0]);
  writer.join();
  return run;
}

// The output read back: it must be strict CSV, every quote closed.
std::vector<Record> output_records(const std::string& out, char separator) {
  std::vector<Record> records;
  std::size_t at = out.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  long long line = 0;
  Record record;
  while (next_record(out, at, separator, line, record, true)) {
    if (!record.clean) {
      fuzzing::fail("an output row is not clean CSV", out);
    }
    records.push_back(record);
  }
  return records;
}

// The separator a header is written with: the first comma, semicolon or
// tab outside quotes; a comma where there is none. Before the first
// separator only the header's first field has begun, so only a quote at
// the very start opens one.
char separator_of(const std::string& header) {
  std::size_t i = 0;
  if (!header.empty() && header[0] == '"') {
    for (i = 1; i < header.size(); ++i) {  // to the first field's closing quote
      if (header[i] == '"') {
        if (i + 1 >= header.size() || header[i + 1] != '"') {
          break;
        }
        ++i;
      }
    }
  }
  for (; i < header.size(); ++i) {
    if (header[i] == ',' || header[i] == ';' || header[i] == '\t') {
      return header[i];
    }
  }
  return ',';
}

void check(const std::string& csv, const Run& run) {
  if (run.status < 0 || run.status > 2) {
    fuzzing::fail("a batch ended with a status of its own", std::to_string(run.status));
  }
  if (run.status == 2) {
    return;  // the header refused, or the options: said, with no rows
  }
  bool byte_order_mark = false;
  const std::string lines = lines_of(csv, byte_order_mark);
  std::size_t at = 0;
  long long line = 0;
  Record header;
  do {
    if (!next_record(lines, at, '\0', line, header)) {
      fuzzing::fail("rows without a header", run.out);
    }
  } while (is_empty(header));
  const char separator = separator_of(header.raw);
  {
    std::size_t header_at = 0;
    long long header_line = 0;
    Record split;
    next_record(header.raw, header_at, separator, header_line, split);
    header.fields = split.fields;
  }
  std::vector<Record> rows;
  Record record;
  while (next_record(lines, at, separator, line, record)) {
    if (!is_empty(record)) {
      rows.push_back(record);
    }
  }
  const std::vector<Record> out = output_records(run.out, separator);
  if (out.size() != rows.size() + 1) {
    fuzzing::fail("rows in and rows out differ", std::to_string(rows.size()) + " in, " + run.out);
  }
  const std::size_t own = header.fields.size();
  const std::size_t width = out[0].fields.size();
  if (width <= own + 1) {
    fuzzing::fail("the output's header has no result columns", run.out);
  }
  long long failed = 0;
  long long first_failed = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Record& in = rows[r];
    const Record& row = out[r + 1];
    if (row.fields.size() != width) {
      fuzzing::fail("an output row's width is not the header's", run.out);
    }
    if (in.clean && !in.nul && !in.too_long) {
      for (std::size_t f = 0; f < own; ++f) {
        const std::string given = f < in.fields.size() ? in.fields[f] : "";
        if (row.fields[f] != given) {
          fuzzing::fail("a row's own field did not come back as it was",
                        "line " + std::to_string(in.line) + ", field " + std::to_string(f) + ": '" + given + "' / '" +
                            row.fields[f] + "' of '" + in.raw + "'");
        }
      }
    }
    if (row.fields[own].empty()) {
      first_failed = failed == 0 ? in.line : first_failed;
      ++failed;
      if (row.fields[width - 1].empty()) {
        fuzzing::fail("a row without a result has no note", run.out);
      }
    }
  }
  if ((failed > 0) != (run.status == 1)) {
    fuzzing::fail("the status does not tell the rows without a result", std::to_string(run.status));
  }
  if (failed > 0) {
    const std::string said = "mandrel: " + std::to_string(failed) + " of " + std::to_string(rows.size()) +
                             " rows gave no result; the first is on line " + std::to_string(first_failed) + "\n";
    if (run.err.size() < said.size() || run.err.compare(run.err.size() - said.size(), said.size(), said) != 0) {
      fuzzing::fail("the count line is not the rows'", said + " / " + run.err);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool pipe_ignored = [] {
    signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  static_cast<void>(pipe_ignored);
  if (size < 2) {
    return 0;
  }
  const std::uint8_t options = data[0];
  const std::size_t piece = data[1] == 0 ? size : data[1];
  std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
  std::vector<std::string> arguments = {"--batch", "--quiet"};
  if ((options & 1) != 0) {
    arguments.emplace_back("--stock");
  }
  if ((options & 2) != 0) {
    arguments.emplace_back("--reverse");
  }
  if ((options & 4) != 0) {
    arguments.emplace_back("--material=music");
  }
  if ((options & 8) != 0) {
    arguments.emplace_back("-m");
  }
  if ((options & 16) != 0) {
    arguments.emplace_back("--springback=1.2");
  }
  std::string materials;
  if ((options & 32) != 0) {
    const std::size_t end = rest.find('\0');
    materials = memory_file(rest.substr(0, end));
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    arguments.push_back("--materials-file=" + materials);
  }
  const Run run = run_batch(arguments, rest, piece);
  if (!materials.empty()) {
    close_memory_file(materials);
  }
  check(rest, run);
  return 0;
}
