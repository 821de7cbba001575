#include "modes/batch/batch_rows.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/text_case.hpp"
#include "modes/batch/batch_output.hpp"
#include "questions/questions.hpp"
#include "text/csv_fields.hpp"
#include "text/quoted_text.hpp"
#include "words/answer_notes.hpp"
#include "words/note_lines.hpp"
#include "words/result_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

// A row's cell of a read column; empty where the row stops short of it.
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
// noted, for a cell that holds no number, more than a number and a unit,
// or a negative length, which describes no spring.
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
        return value >= 0;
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
  return value >= 0;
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
    if (*name == '\0') {
      // The chart, as a row without a material column has it; a factor
      // given for the materials is not the chart's.
      say(run.line.springback != nullptr ? "mandrel: no material: the chart's, without the springback factor\n"
                                         : "mandrel: no material: the chart's\n");
    } else {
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
// without a coil, or without a finite result, is left empty. A mandrel
// that is not positive winds nothing: in a batch it is no result.
void take_result(double value, double spring_index, const StrengthRange* range, const Reasons& notes,
                 Results& results) {
  say_result_notes(notes, spring_index);
  if (notes.has(Reason::not_positive)) {
    return;
  }
  results.found = true;
  results.value = value;
  results.spring_index = spring_index;
  if (range != nullptr) {
    results.has_side[0] = range->stronger_coils && std::isfinite(range->stronger);
    results.side[0] = range->stronger;
    results.has_side[1] = range->weaker_coils && std::isfinite(range->weaker);
    results.side[1] = range->weaker;
  }
}

// What is said before a row's result; false, with why, for a spring that
// has none.
bool has_result(const Reasons& notes, Reason failure, const Springback& springback) {
  say_before_result(notes, springback);
  if (failure != Reason::none) {
    say(message_of(failure));
    return false;
  }
  return true;
}

// The row's end type: its cell's, else --ends's (closed and ground when
// neither names one). False, noted, for a cell that names none.
bool read_ends(const BatchRun& run, const CsvRecord& record, SpringEnds& ends) {
  ends = run.line.ends;
  char word[64];
  std::snprintf(word, sizeof word, "%s", cell_of(run, record, Field::ends));
  const char* name = trimmed(word);
  if (*name == '\0') {
    return true;
  }
  if (spring_ends_named(name, ends)) {
    return true;
  }
  note_cell("ends", cell_of(run, record, Field::ends), "is not closed-ground, closed, plain-ground or plain");
  return false;
}

// With --spring, the spring's own numbers on the row's mandrel, from its
// coils, free length, ends and load; false, noted, where it has none.
bool work_out_spring_numbers(const BatchRun& run, const CsvRecord& record, const SpringRequest& request,
                             double mean_diameter, double mandrel_diameter, Results& results) {
  SpringShape shape;
  shape.wire = request.wire_diameter;
  shape.mean = mean_diameter;
  const bool read =
      read_length(run, Field::active_coils, cell_of(run, record, Field::active_coils), shape.active_coils) &&
      read_length(run, Field::free_length, cell_of(run, record, Field::free_length), shape.free_length) &&
      read_ends(run, record, shape.ends);
  if (!read) {
    return false;
  }
  const char* load = cell_of(run, record, Field::load);
  shape.has_load = !is_blank(load);
  if (shape.has_load && !read_length(run, Field::load, load, shape.load)) {
    return false;
  }
  const SpringWire wire = spring_wire_of(request);
  if (request.material != nullptr && !has_shear_modulus(*request.material)) {
    say_around_quoted("", request.material->name, " has no shear modulus G in its data", 8);
    return false;
  }
  const SpringOutcome spring = spring_numbers(shape, wire, mandrel_diameter);
  if (spring.fault != SpringFault::none) {
    say(spring.fault == SpringFault::too_few_coils          ? "mandrel: a spring needs at least 1 active coil\n"
        : spring.fault == SpringFault::free_length_at_solid ? "mandrel: the free length is not above solid\n"
        : spring.fault == SpringFault::negative_load        ? "mandrel: a negative load describes no spring\n"
                                                            : "mandrel: no spring's numbers: beyond range\n");
    return false;
  }
  results.has_spring = true;
  results.spring = spring.numbers;
  if (spring.numbers.over_allowable) {
    say("mandrel: the stress at solid is over the allowed\n");
  }
  if (spring.numbers.load_past_solid) {
    say("mandrel: the load would close the spring past solid\n");
  }
  if (spring.numbers.buckles) {
    say("mandrel: the free length buckles between flat plates\n");
  }
  return true;
}

// The mandrel for the row's spring, and what goes with it.
void work_out_mandrel(const SpringRequest& request, Results& results) {
  const MandrelOutcome outcome = mandrel_outcome(request);
  if (!has_result(outcome.notes, outcome.failure, outcome.spring.springback)) {
    return;
  }
  take_result(outcome.result.mandrel_diameter, outcome.result.spring_index,
              outcome.has_range ? &outcome.range : nullptr, outcome.notes, results);
  if (outcome.has_stock && results.found) {
    results.stock = outcome.stock;
    if (outcome.stock.around.beyond_count) {
      say(stock_beyond_count_message);
    }
  }
}

// The spring the row's mandrel winds, and what goes with it.
void work_out_spring(const SpringRequest& request, Results& results) {
  const WindingOutcome outcome = winding_outcome(request);
  if (!has_result(outcome.notes, outcome.failure, outcome.spring.springback)) {
    return;
  }
  take_result(outcome.spring.value, outcome.winding.spring_index, outcome.has_range ? &outcome.range : nullptr,
              outcome.notes, results);
}

// Whether a record holds more fields than the header names.
bool goes_beyond_header(const BatchRun& run, const CsvRecord& record) {
  return record.count > run.columns.count || record.rest != 0;
}

// Says why a record gives no spring to work out; false for one that does.
bool said_record_fault(const BatchRun& run, const CsvRecord& record) {
  if (record.too_long) {
    say_formatted("%sthe row from line %lld is longer than %d bytes\n", note_start, record.line,
                  static_cast<int>(record_most_bytes));
    return true;
  }
  switch (record.fault) {
    case CsvFault::open_quote:
      say_formatted("%sthe row's quote opened on line %lld is not closed\n", note_start, record.quote_line);
      return true;
    case CsvFault::text_after_quote:
      say("mandrel: the row has text after a closing quote\n");
      return true;
    case CsvFault::nul_byte:
      say("mandrel: the row holds a NUL byte\n");
      return true;
    case CsvFault::too_many_fields:
    case CsvFault::none:
      break;
  }
  if (goes_beyond_header(run, record)) {
    say("mandrel: the row has more fields than the header; those beyond it:\n");
    return true;
  }
  return false;
}

// A row's fields in the header's columns: as read, or, for a record that
// did not split cleanly, each as it was written.
void add_own_fields(CsvRow& row, const BatchRun& run, const CsvRecord& record) {
  const bool as_written = record.fault != CsvFault::none && record.fault != CsvFault::too_many_fields;
  for (int i = 0; i < run.columns.count; ++i) {
    if (i > 0) {
      add_text(row, &run.separator, 1);
    }
    if (record.too_long || i >= record.count) {
      continue;
    }
    if (as_written) {
      const FieldSpan span = written_field(record, i);
      add_field(row, record.raw + span.start, span.length, run.separator);
    } else {
      add_field(row, record.fields[i], run.separator);
    }
  }
}

// The note cell: what was said of the row, and after it, for a row of more
// fields than the header, those fields as they were written.
void add_note(CsvRow& row, const BatchRun& run, const CsvRecord& record, const KeptNotes& notes) {
  add_text(row, &run.separator, 1);
  if (record.too_long || !goes_beyond_header(run, record)) {
    add_field(row, notes.text, notes.length, run.separator);
    return;
  }
  static char cell[sizeof notes.text + record_most_bytes + 1];
  const std::size_t beyond = written_field(record, run.columns.count).start;
  std::memcpy(cell, notes.text, notes.length);
  cell[notes.length] = ' ';
  std::memcpy(cell + notes.length + 1, record.raw + beyond, record.length - beyond);
  add_field(row, cell, notes.length + 1 + record.length - beyond, run.separator);
}

}  // namespace

// One row: its fields, its results and its notes. Returns whether it gave
// a result.
bool work_out_row(const BatchRun& run, const CsvRecord& record, BatchBuffers& out) {
  keep_notes(&out.notes);
  Results results;
  bool spring_failed = false;  // its own numbers asked for, and none
  if (!said_record_fault(run, record)) {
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
      if (run.line.spring && results.found) {
        // The spring's numbers are those of the spring wound: the row's, or
        // reversed the one its mandrel winds.
        const double spring = run.reverse ? results.value : request.value;
        const double mean = mean_diameter_of(request.diameter, spring, request.wire_diameter);
        const double mandrel = run.reverse ? request.value : results.value;
        // A row without coils or free length gets the mandrel alone.
        const bool asks =
            !is_blank(cell_of(run, record, Field::active_coils)) || !is_blank(cell_of(run, record, Field::free_length));
        spring_failed = asks && !work_out_spring_numbers(run, record, request, mean, mandrel, results);
      }
    }
  }
  keep_notes(nullptr);
  CsvRow& row = out.row;
  row.length = 0;
  add_own_fields(row, run, record);
  add_results(row, run, results);
  add_note(row, run, record, out.notes);
  add_text(row, run.line_end);
  write_row(row);
  return results.found && !spring_failed;
}

}  // namespace mandrel
