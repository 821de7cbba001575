// A batch: the header names the columns, each row is one spring, worked
// out as the dialogue works out its answers and written at once. What the
// dialogue would say of a row on standard error goes into its note column;
// a row that gives no result gets empty result cells and its note, and the
// batch goes on.
#include "modes/batch.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/spring_outcome.hpp"
#include "engine/springback.hpp"
#include "engine/stock_sizes.hpp"
#include "engine/text_case.hpp"
#include "modes/dialogue.hpp"
#include "modes/reverse.hpp"
#include "platform/system.hpp"
#include "questions/questions.hpp"
#include "text/csv_fields.hpp"
#include "text/csv_records.hpp"
#include "text/quoted_text.hpp"
#include "words/answer_notes.hpp"
#include "words/note_lines.hpp"
#include "words/result_lines.hpp"
#include "words/stock_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

constexpr int wrong_input_status = 2;

// The columns a batch reads; any other is carried through.
enum class Field { wire_type, material, wire_diameter, inside, outside, mean, mandrel, count };
constexpr int field_count = static_cast<int>(Field::count);

// The header's names of them, as --csv writes them, in any case; the unit
// in brackets or parentheses after a length's name.
constexpr char field_names[field_count][20] = {"wire type",       "material",         "wire diameter",
                                               "inside diameter", "outside diameter", "mean diameter",
                                               "mandrel diameter"};

constexpr bool is_spring_diameter(Field field) {
  return field == Field::inside || field == Field::outside || field == Field::mean;
}

constexpr SpringDiameter spring_diameter_of(Field field) {
  return field == Field::outside ? SpringDiameter::outside
         : field == Field::mean  ? SpringDiameter::mean
                                 : SpringDiameter::inside;
}

struct BatchColumns {
  int count = 0;                 // the header's fields
  int of[field_count];           // each read column's index, or -1
  char unit[field_count][24];    // a length column's unit, when its header gives one
  bool converts[field_count];    // and that unit is not the run's
  Field spring = Field::inside;  // the spring's diameter given (the mandrel's, reversed)
};

struct BatchRun {
  const CommandLine& line;
  const Units& units;
  const GivenValues& given;
  const ShopMaterials* shop;
  BatchColumns columns;
  char separator = ',';
  bool decimal_comma = false;  // a semicolon file: its numbers are written with a comma
  bool reverse = false;
  bool materials = false;  // rows may be worked out with a material: its columns are written
  SpringRequest request;   // what every row's spring shares: the units, the factor, the stock sizes
};

// Everything a batch holds, made once: the input's buffer, a record and a
// row's text, each of a fixed size.
struct BatchBuffers {
  CsvInput input;
  CsvRecord record;
  char row[2 * record_most_bytes + 4096] = {};
  std::size_t length = 0;
  KeptNotes notes;
};

// Kept with the program rather than on the stack: some 200 KiB.
constinit BatchBuffers batch_buffers;

// --- The header -------------------------------------------------------

// Splits "wire diameter (mm)" into its name and its unit, in place.
void split_name(char* field, char*& name, char*& unit) {
  name = trimmed(field);
  unit = nullptr;
  const std::size_t length = std::strlen(name);
  if (length == 0 || (name[length - 1] != ')' && name[length - 1] != ']')) {
    return;
  }
  const char open = name[length - 1] == ')' ? '(' : '[';
  char* start = std::strrchr(name, open);
  if (start == nullptr) {
    return;
  }
  name[length - 1] = '\0';
  *start = '\0';
  unit = trimmed(start + 1);
  name = trimmed(name);
}

int field_named(const char* name) {
  for (int f = 0; f < field_count; ++f) {
    if (same_text_any_case(name, field_names[f])) {
      return f;
    }
  }
  return -1;
}

const Question& question_of_field(const BatchRun& run, Field field) {
  switch (field) {
    case Field::inside:
    case Field::outside:
    case Field::mean:
      return run.units.spring_diameter[static_cast<int>(spring_diameter_of(field))];
    case Field::mandrel:
      return run.units.mandrel_diameter;
    default:
      break;
  }
  return run.units.wire_diameter;
}

// "mandrel: what: 'text'", in one line of at most line_columns columns.
void refuse_header(const char* what, const char* text = nullptr) {
  if (text == nullptr) {
    say_formatted("%s%s\n", note_start, what);
    return;
  }
  char before[96];
  std::snprintf(before, sizeof before, "%s: '", what);
  say_around_quoted(before, text, "'", 8);
}

// A length column's unit: one that an answer may carry ("mm", "in", `"`).
bool take_unit(BatchRun& run, Field field, const char* unit) {
  const int f = static_cast<int>(field);
  char probe[64];
  std::snprintf(probe, sizeof probe, "1 %s", unit);
  double value = 0;
  console_io::vin_result taken;
  const Question& question = question_of_field(run, field);
  console_io::vin_given(probe, &value, question.spec, question.default_value, question.units, &taken);
  if (taken.taken != console_io::taken_as::typed || taken.text[0] != '\0' ||
      std::strlen(unit) >= sizeof run.columns.unit[f]) {
    refuse_header("a unit in the header is no unit of length", unit);
    return false;
  }
  std::snprintf(run.columns.unit[f], sizeof run.columns.unit[f], "%s", unit);
  run.columns.converts[f] = taken.converted;
  return true;
}

// Reads the header's names; false, said, for one that names no wire or no
// spring, or a column twice.
bool read_header(BatchRun& run, CsvRecord& header) {
  BatchColumns& columns = run.columns;
  for (int f = 0; f < field_count; ++f) {
    columns.of[f] = -1;
    columns.unit[f][0] = '\0';
    columns.converts[f] = false;
  }
  if (header.too_long || header.fault != CsvFault::none) {
    refuse_header("the header is not one line of CSV fields");
    return false;
  }
  columns.count = header.count;
  for (int i = 0; i < header.count; ++i) {
    char copy[256];
    std::snprintf(copy, sizeof copy, "%s", header.fields[i]);
    char* name = nullptr;
    char* unit = nullptr;
    split_name(copy, name, unit);
    const int f = field_named(name);
    if (f < 0) {
      continue;
    }
    const auto field = static_cast<Field>(f);
    const bool read = run.reverse ? !is_spring_diameter(field) : field != Field::mandrel;
    if (!read) {
      continue;  // carried: the batch works out that one
    }
    if (columns.of[f] >= 0) {
      refuse_header("the header names a column twice", name);
      return false;
    }
    columns.of[f] = i;
    const bool length = field != Field::wire_type && field != Field::material;
    if (unit != nullptr && (!length || !take_unit(run, field, unit))) {
      if (!length) {
        refuse_header("a unit in the header is no unit of length", unit);
      }
      return false;
    }
  }
  const auto has = [&](Field field) { return columns.of[static_cast<int>(field)] >= 0; };
  if (!has(Field::wire_diameter)) {
    refuse_header("the header names no wire diameter column");
    return false;
  }
  if (has(Field::wire_type) && has(Field::material)) {
    refuse_header("the header names both a wire type and a material column");
    return false;
  }
  if ((has(Field::wire_type) || has(Field::material)) &&
      (run.given.material != nullptr || run.given.of[static_cast<int>(Value::wire_type)].given)) {
    refuse_header("each row names its wire: --material and --wire-type go without it");
    return false;
  }
  if (run.reverse) {
    if (!has(Field::mandrel)) {
      refuse_header("the header names no mandrel diameter column");
      return false;
    }
    columns.spring = Field::mandrel;
    return true;
  }
  int springs = 0;
  for (const Field field : {Field::inside, Field::outside, Field::mean}) {
    if (has(field)) {
      columns.spring = field;
      ++springs;
    }
  }
  if (springs != 1) {
    refuse_header(springs == 0 ? "the header names no inside, outside or mean diameter column"
                               : "the header names more than one of the spring's diameters");
    return false;
  }
  return true;
}

// --- Writing a row ----------------------------------------------------

void add(BatchBuffers& out, const char* text, std::size_t length) {
  if (out.length + length < sizeof out.row) {
    std::memcpy(out.row + out.length, text, length);
    out.length += length;
  }
}

void add(BatchBuffers& out, const char* text) { add(out, text, std::strlen(text)); }

// A field as CSV writes it: in quotes, its quotes doubled, where it holds
// the separator, a quote or an end of line.
void add_field(BatchBuffers& out, const BatchRun& run, const char* text) {
  const char specials[] = {run.separator, '"', '\n', '\r', '\0'};
  if (std::strpbrk(text, specials) == nullptr) {
    add(out, text);
    return;
  }
  add(out, "\"", 1);
  for (const char* c = text; *c != '\0'; ++c) {
    add(out, c, *c == '"' ? 0 : 1);
    if (*c == '"') {
      add(out, "\"\"", 2);
    }
  }
  add(out, "\"", 1);
}

void add_separator(BatchBuffers& out, const BatchRun& run) { add(out, &run.separator, 1); }

// A value in full, as the CSV writes values; with a decimal comma in a
// semicolon file.
void add_value(BatchBuffers& out, const BatchRun& run, double value) {
  ShownValue shown = in_full(value);
  if (run.decimal_comma) {
    if (char* point = std::strchr(shown.text, '.')) {
      *point = ',';
    }
  }
  add(out, shown.text);
}

// The result's columns, their names after the row's own.
struct Results {
  bool found = false;
  double value = 0;  // the mandrel (the spring's diameter, reversed)
  double spring_index = 0;
  bool has_side[2] = {};  // 5 % stronger and weaker
  double side[2] = {};
  StockSizes stock;
};

void add_header(BatchBuffers& out, const BatchRun& run, const CsvRecord& header) {
  for (int i = 0; i < header.count; ++i) {
    if (i > 0) {
      add_separator(out, run);
    }
    add_field(out, run, header.fields[i]);
  }
  const char* symbol = run.units.symbol;
  char name[96];
  const char* result = run.reverse ? field_names[static_cast<int>(Field::inside) + static_cast<int>(run.line.diameter)]
                                   : "mandrel diameter";
  const auto add_name = [&](const char* before, const char* what) {
    add_separator(out, run);
    std::snprintf(name, sizeof name, "%s%s (%s)", before, what, symbol);
    add_field(out, run, name);
  };
  add_name("", result);
  add_separator(out, run);
  add(out, "spring index");
  if (run.materials) {
    add_name("5 % stronger ", run.reverse ? result : "mandrel");
    add_name("5 % weaker ", run.reverse ? result : "mandrel");
  }
  if (run.line.stock) {
    for (const char* stock : {"stock below", "below winds", "stock above", "above winds"}) {
      add_name("", stock);
    }
  }
  add_separator(out, run);
  add(out, "note\n");
}

void add_results(BatchBuffers& out, const BatchRun& run, const Results& results) {
  const auto cell = [&](bool has, double value) {
    add_separator(out, run);
    if (has) {
      add_value(out, run, value);
    }
  };
  cell(results.found, results.value);
  cell(results.found, results.spring_index);
  if (run.materials) {
    cell(results.has_side[0], results.side[0]);
    cell(results.has_side[1], results.side[1]);
  }
  if (run.line.stock) {
    const StockAround& stock = results.stock.around;
    const double parts = run.units.stock_parts;
    cell(stock.listed && stock.has_below, stock.below / parts);
    cell(stock.listed && stock.has_below && results.stock.below.found, results.stock.below.value);
    cell(stock.listed, stock.above / parts);
    cell(stock.listed && results.stock.above.found, results.stock.above.value);
  }
  add_separator(out, run);
  add_field(out, run, out.notes.text);
  add(out, "\n", 1);
}

// --- Reading a row ----------------------------------------------------

const char* cell_of(const BatchRun& run, const CsvRecord& record, Field field) {
  const int i = run.columns.of[static_cast<int>(field)];
  return i >= 0 && i < record.count ? record.fields[i] : "";
}

bool is_blank(const char* text) { return text[std::strspn(text, " \t")] == '\0'; }

// "wire diameter 'x' is not a number", the cell quoted safely.
void note_cell(const char* name, const char* cell, const char* what) {
  char quoted[4 * 40 + 4];
  quote_text(cell, 40, quoted);
  say_formatted("%s%s '%s' %s\n", note_start, name, quoted, what);
}

// What the dialogue would note of a cell read as an answer: a negative
// length, a comma that may have been meant as a decimal comma. Not its
// unit: the file says its units itself.
void note_cell_answer(const Question& question, console_io::vin_result& taken, double value) {
  if (value < 0 || taken.ambiguous_comma) {
    taken.converted = false;
    const Answered answered[] = {{question, taken, value, question.default_value}};
    note_answers(answered);
  }
}

// A length cell, read as an answer to its question is (fractions, a unit,
// a decimal comma), in the column's unit where it carries none; false,
// noted, for a cell that holds no number, or more than a number and a unit.
bool read_length(const BatchRun& run, Field field, const char* cell, double& value) {
  const Question& question = question_of_field(run, field);
  if (is_blank(cell)) {
    say_formatted("%sno %s\n", note_start, question.name);
    return false;
  }
  char text[160];
  const char* answer = cell;
  const std::size_t length = std::strlen(cell);
  if (run.decimal_comma && length < sizeof text && std::strchr(cell, '.') == nullptr) {
    // In a semicolon file a comma is the decimal point.
    std::memcpy(text, cell, length + 1);
    if (char* comma = std::strchr(text, ','); comma != nullptr && std::strchr(comma + 1, ',') == nullptr) {
      *comma = '.';
    }
    answer = text;
  }
  console_io::vin_result taken;
  const int f = static_cast<int>(field);
  if (run.columns.converts[f]) {
    // The column's unit, unless the cell names one of its own.
    char with_unit[sizeof text + sizeof run.columns.unit[f] + 2];
    if (std::snprintf(with_unit, sizeof with_unit, "%s %s", answer, run.columns.unit[f]) <
        static_cast<int>(sizeof with_unit)) {
      console_io::vin_given(with_unit, &value, question.spec, question.default_value, question.units, &taken);
      if (taken.taken == console_io::taken_as::typed && taken.text[0] == '\0') {
        note_cell_answer(question, taken, value);
        return true;
      }
    }
    taken = console_io::vin_result{};
  }
  console_io::vin_given(answer, &value, question.spec, question.default_value, question.units, &taken);
  if (taken.taken != console_io::taken_as::typed) {
    note_cell(question.name, cell, "is not a number");
    return false;
  }
  if (taken.text[0] != '\0') {
    note_cell(question.name, cell, "holds more than a number and a unit");
    return false;
  }
  note_cell_answer(question, taken, value);
  return true;
}

// How a row's springback is told: its wire type or material cell, else
// the command line's, else music wire on the chart. False, noted, for a
// cell that names none.
bool read_springback(const BatchRun& run, const CsvRecord& record, SpringRequest& request) {
  const GivenValues& given = run.given;
  request.material = given.material;
  request.wire_type = wire_type_of(static_cast<std::int16_t>(given.of[static_cast<int>(Value::wire_type)].value));
  if (run.columns.of[static_cast<int>(Field::material)] >= 0) {
    char key[64];
    std::snprintf(key, sizeof key, "%s", cell_of(run, record, Field::material));
    const char* name = trimmed(key);
    if (*name != '\0') {
      const MaterialMatch match = find_material(run.shop, name);
      if (match.material == nullptr) {
        note_cell("material", cell_of(run, record, Field::material),
                  match.ambiguous ? "names more than one material" : "names no material");
        return false;
      }
      request.material = match.material;
    }
  }
  if (run.columns.of[static_cast<int>(Field::wire_type)] >= 0) {
    char word[64];
    std::snprintf(word, sizeof word, "%s", cell_of(run, record, Field::wire_type));
    const char* name = trimmed(word);
    if (*name != '\0') {
      const int named = std::strcmp(name, "0") == 0 ? 0 : std::strcmp(name, "1") == 0 ? 1 : wire_type_named(name);
      if (named < 0) {
        note_cell("wire type", cell_of(run, record, Field::wire_type), "is neither music (0) nor bronze (1)");
        return false;
      }
      request.wire_type = static_cast<WireType>(named);
    }
  }
  return true;
}

// A result's cells, and the notes said of it; a side of the strength range
// without a coil, or without a finite result, is left empty.
void take_result(double value, double spring_index, const StrengthRange* range, const Reasons& notes,
                 Results& results) {
  results.found = true;
  results.value = value;
  results.spring_index = spring_index;
  if (range != nullptr) {
    results.has_side[0] = range->stronger_coils && std::isfinite(range->stronger);
    results.side[0] = range->stronger;
    results.has_side[1] = range->weaker_coils && std::isfinite(range->weaker);
    results.side[1] = range->weaker;
  }
  say_result_notes(notes, spring_index);
}

// The mandrel for the row's spring, and what goes with it.
void work_out_mandrel(const SpringRequest& request, Results& results) {
  const MandrelOutcome outcome = mandrel_outcome(request);
  say_before_result(outcome.notes, outcome.spring.springback);
  if (outcome.failure != Reason::none) {
    say(message_of(outcome.failure));
    return;
  }
  take_result(outcome.result.mandrel_diameter, outcome.result.spring_index,
              outcome.has_range ? &outcome.range : nullptr, outcome.notes, results);
  if (outcome.has_stock) {
    results.stock = outcome.stock;
    if (outcome.stock.around.beyond_count) {
      say(stock_beyond_count_message);
    }
  }
}

// The spring the row's mandrel winds, and what goes with it.
void work_out_spring(const SpringRequest& request, Results& results) {
  const WindingOutcome outcome = winding_outcome(request);
  say_before_result(outcome.notes, outcome.spring.springback);
  if (outcome.failure != Reason::none) {
    say(message_of(outcome.failure));
    return;
  }
  take_result(outcome.spring.value, outcome.winding.spring_index, outcome.has_range ? &outcome.range : nullptr,
              outcome.notes, results);
}

// Why a record gives no row of fields.
const char* record_fault(const BatchRun& run, const CsvRecord& record) {
  if (record.too_long) {
    return "mandrel: the row is longer than 32768 bytes\n";
  }
  switch (record.fault) {
    case CsvFault::open_quote:
      return "mandrel: the row's quote is not closed\n";
    case CsvFault::text_after_quote:
      return "mandrel: the row has text after a closing quote\n";
    case CsvFault::too_many_fields:
      return "mandrel: the row has more than 64 fields\n";
    case CsvFault::none:
      break;
  }
  return record.count > run.columns.count ? "mandrel: the row has more fields than the header\n" : nullptr;
}

// A row's text, at once; a write that fails keeps its cause for the word
// said of it at the end.
void write_row(const BatchBuffers& out) {
  errno = 0;
  if (std::fwrite(out.row, 1, out.length, stdout) != out.length) {
    output_failed(errno);
  }
}

// One row: its fields, its results and its notes. Returns whether it gave
// a result.
bool work_out_row(const BatchRun& run, const CsvRecord& record, BatchBuffers& out) {
  keep_notes(&out.notes);
  Results results;
  const char* fault = record_fault(run, record);
  if (fault != nullptr) {
    say(fault);
  } else {
    SpringRequest request = run.request;
    const bool wire_read =
        read_length(run, Field::wire_diameter, cell_of(run, record, Field::wire_diameter), request.wire_diameter);
    const bool value_read =
        read_length(run, run.columns.spring, cell_of(run, record, run.columns.spring), request.value);
    if (wire_read && value_read && read_springback(run, record, request)) {
      if (run.reverse) {
        request.diameter = run.line.diameter;
        work_out_spring(request, results);
      } else {
        request.diameter = spring_diameter_of(run.columns.spring);
        work_out_mandrel(request, results);
      }
    }
  }
  keep_notes(nullptr);
  out.length = 0;
  const bool fields = fault == nullptr;
  for (int i = 0; i < run.columns.count; ++i) {
    if (i > 0) {
      add_separator(out, run);
    }
    if (fields && i < record.count) {
      add_field(out, run, record.fields[i]);
    }
  }
  add_results(out, run, results);
  write_row(out);
  return results.found;
}

// --- The progress line ------------------------------------------------

// On a terminal, for a file large enough to take a while: rows done, the
// part of the file read and the rows a second, rewritten in place at most
// ten times a second, and cleared at the end.
struct Progress {
  bool shown = false;
  long long size = 0;
  double started = 0;
  double written = 0;
  bool drawn = false;
};

constexpr long long progress_least_size = 1 << 20;
constexpr long long rows_between_clock_looks = 1024;

Progress progress_for(const CommandLine& line, int descriptor) {
  Progress progress;
  progress.size = regular_file_size(descriptor);
  progress.shown = !line.quiet && progress.size > progress_least_size && is_terminal(2);
  progress.started = progress.shown ? seconds_now() : 0;
  progress.written = progress.started;
  return progress;
}

void show_progress(Progress& progress, long long rows, long long bytes) {
  if (!progress.shown || rows % rows_between_clock_looks != 0) {
    return;
  }
  const double now = seconds_now();
  if (progress.drawn && now - progress.written < 0.1) {
    return;
  }
  progress.written = now;
  const double elapsed = now - progress.started;
  std::fprintf(stderr, "\r%lld rows, %d %%, %.0f rows a second ", rows,
               static_cast<int>(100.0 * static_cast<double>(bytes) / static_cast<double>(progress.size)),
               elapsed > 0 ? static_cast<double>(rows) / elapsed : 0.0);
  std::fflush(stderr);
  progress.drawn = true;
}

void clear_progress(const Progress& progress) {
  if (progress.drawn) {
    std::fputs("\r\033[K", stderr);
  }
}

// --- The run ----------------------------------------------------------

bool output_is_file() { return regular_file_size(1) >= 0; }

// "mandrel: before path after cause", the path shown safely in what is
// left of one line, as a materials file's is.
void say_about_input(const char* path, const char* before, const char* after, int cause) {
  char tail[160];
  std::snprintf(tail, sizeof tail, "%s%s", after, std::strerror(cause));
  say_around_quoted(before, path, tail, 12);
}

std::FILE* open_input(const CommandLine& line) {
  if (line.input == nullptr) {
    return stdin;
  }
  std::FILE* stream = std::fopen(line.input, "rb");
  if (stream == nullptr) {
    say_about_input(line.input, "", ": cannot be opened: ", errno);
  }
  return stream;
}

void close_input(const CommandLine& line, std::FILE* stream) {
  if (line.input != nullptr) {
    std::fclose(stream);
  }
}

void report_read_failure(const CommandLine& line, int cause) {
  if (line.input == nullptr) {
    say_formatted("%scannot read standard input: %s\n", note_start, std::strerror(cause));
    return;
  }
  say_about_input(line.input, "cannot read ", ": ", cause);
}

int run_rows(BatchRun& run, BatchBuffers& buffers) {
  CsvInput& input = buffers.input;
  CsvRecord& record = buffers.record;
  RecordRead read = read_record(input, ',', record);
  while (read == RecordRead::record && is_empty(record)) {
    read = read_record(input, ',', record);
  }
  if (read != RecordRead::record) {
    if (read == RecordRead::failed) {
      report_read_failure(run.line, input.error);
    } else {
      say_formatted("%sthe input has no header: it names the columns\n", note_start);
    }
    return wrong_input_status;
  }
  // The separator is the header's; split again with it.
  run.separator = separator_of(record.raw, record.length);
  run.decimal_comma = run.separator == ';';
  split_record(record, run.separator);
  if (!read_header(run, record)) {
    return wrong_input_status;
  }
  run.materials = run.given.material != nullptr || run.columns.of[static_cast<int>(Field::material)] >= 0;
  buffers.length = 0;
  add_header(buffers, run, record);
  write_row(buffers);
  Progress progress = progress_for(run.line, descriptor_of(input.stream));
  long long rows = 0;
  long long failed = 0;
  long long first_failed = 0;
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

int run_batch(const CommandLine& line, const GivenValues& given, const ShopMaterials* shop) {
  std::FILE* stream = open_input(line);
  if (stream == nullptr) {
    return wrong_input_status;
  }
  BatchBuffers& buffers = batch_buffers;
  start_input(buffers.input, stream, !output_is_file());
  BatchRun run = {line, units_of(line), given, shop, {}, ',', false, false, false, {}};
  run.reverse = line.mode == Mode::reverse;
  run.request.in_millimetres = line.metric;
  run.request.springback_factor = given.springback;
  run.request.stock_parts = line.stock ? run.units.stock_parts : 0;
  const int status = run_rows(run, buffers);
  close_input(line, stream);
  return finished(status);
}

}  // namespace mandrel
