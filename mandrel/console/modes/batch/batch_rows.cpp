#include "modes/batch/batch_rows.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "modes/batch/batch_output.hpp"
#include "questions/questions.hpp"
#include "text/csv_fields.hpp"
#include "text/quoted_text.hpp"
#include "words/answer_notes.hpp"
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

// The mandrel for the row's spring, and what goes with it.
void work_out_mandrel(const SpringRequest& request, Results& results) {
  const MandrelOutcome outcome = mandrel_outcome(request);
  if (!has_result(outcome.notes, outcome.failure, outcome.spring.springback)) {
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
  if (!has_result(outcome.notes, outcome.failure, outcome.spring.springback)) {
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

// One row: its fields, its results and its notes. Returns whether it gave
// a result.
}  // namespace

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
  CsvRow& row = out.row;
  row.length = 0;
  const bool fields = fault == nullptr;
  for (int i = 0; i < run.columns.count; ++i) {
    if (i > 0) {
      add_text(row, &run.separator, 1);
    }
    if (fields && i < record.count) {
      add_field(row, record.fields[i], run.separator);
    }
  }
  add_results(row, run, results, out.notes.text);
  write_row(row);
  return results.found;
}

}  // namespace mandrel
