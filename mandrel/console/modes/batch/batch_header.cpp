#include "modes/batch/batch_header.hpp"

#include <cstdio>
#include <cstring>

#include "engine/text_case.hpp"
#include "session/question_table.hpp"
#include "text/csv_fields.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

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
// Each header field that names a column the run reads: its place, and
// its unit where it gives one. False, said, for a column named twice or a
// unit that is none.
bool take_columns(BatchRun& run, CsvRecord& header) {
  BatchColumns& columns = run.columns;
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
    const bool read = (run.reverse ? !is_spring_diameter(field) : field != Field::mandrel) &&
                      (!is_spring_field(field) || run.line.spring);
    if (!read) {
      continue;  // carried: the batch works out that one
    }
    if (columns.of[f] >= 0) {
      refuse_header("the header names a column twice", name);
      return false;
    }
    columns.of[f] = i;
    const bool length = field != Field::wire_type && field != Field::material && field != Field::active_coils &&
                        field != Field::ends && field != Field::load;
    if (field == Field::load && unit != nullptr) {
      // A load is in the run's force: lbf, or N in millimetres.
      if (!same_text_any_case(unit, question_of_field(run, field).units)) {
        refuse_header("a load's unit is the run's: lbf, or N with -m", unit);
        return false;
      }
      continue;
    }
    if (unit != nullptr && (!length || !take_unit(run, field, unit))) {
      if (!length) {
        refuse_header("a unit in the header is no unit of length", unit);
      }
      return false;
    }
  }
  return true;
}

bool has_column(const BatchRun& run, Field field) { return run.columns.of[static_cast<int>(field)] >= 0; }

// The wire: a diameter column, and its type or material named once, by
// the rows or by the command line.
bool check_wire_columns(const BatchRun& run) {
  if (!has_column(run, Field::wire_diameter)) {
    refuse_header("the header names no wire diameter column");
    return false;
  }
  const bool wire_type = has_column(run, Field::wire_type);
  const bool material = has_column(run, Field::material);
  if (wire_type && material) {
    refuse_header("the header names both a wire type and a material column");
    return false;
  }
  if ((wire_type || material) &&
      (run.given.material != nullptr || run.given.of[static_cast<int>(Value::wire_type)].given)) {
    refuse_header("each row names its wire: --material and --wire-type go without it");
    return false;
  }
  return true;
}

// The spring's column: the mandrel's, reversed, else exactly one of the
// spring's diameters.
bool take_spring_column(BatchRun& run) {
  if (run.reverse) {
    if (!has_column(run, Field::mandrel)) {
      refuse_header("the header names no mandrel diameter column");
      return false;
    }
    run.columns.spring = Field::mandrel;
    return true;
  }
  int springs = 0;
  for (const Field field : {Field::inside, Field::outside, Field::mean}) {
    if (has_column(run, field)) {
      run.columns.spring = field;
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

// A spring's numbers need its coils and its free length from each row.
bool check_spring_columns(const BatchRun& run) {
  if (run.line.spring && (!has_column(run, Field::active_coils) || !has_column(run, Field::free_length))) {
    refuse_header("with --spring the header names active coils and free length columns");
    return false;
  }
  return true;
}

// A factor on the materials' strain means nothing where no row names a
// material.
bool check_springback(const BatchRun& run) {
  if (run.line.springback != nullptr && run.given.material == nullptr && !has_column(run, Field::material)) {
    refuse_header("--springback needs a material: give --material or a material column");
    return false;
  }
  return true;
}

// Without -m the results are in the unit the spring's column is written
// in: millimetres in, millimetres out. Every column's unit is then taken
// again against millimetres.
bool take_file_units(BatchRun& run) {
  const int spring = static_cast<int>(run.columns.spring);
  if (run.line.metric || run.columns.unit[spring][0] == '\0') {
    return true;
  }
  const BatchColumns inches = run.columns;
  run.units = &units_of(true);
  if (!take_unit(run, run.columns.spring, inches.unit[spring]) || run.columns.converts[spring]) {
    run.columns = inches;  // not millimetres: the command line's inches
    run.units = &units_of(false);
    return true;
  }
  run.request.in_millimetres = true;
  run.request.stock_parts = run.line.stock ? run.units->stock_parts : 0;
  for (int f = 0; f < field_count; ++f) {
    if (inches.unit[f][0] != '\0' && !take_unit(run, static_cast<Field>(f), inches.unit[f])) {
      return false;
    }
  }
  return true;
}

}  // namespace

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
  return take_columns(run, header) && check_wire_columns(run) && take_spring_column(run) && check_springback(run) &&
         check_spring_columns(run) && take_file_units(run);
}

}  // namespace mandrel
