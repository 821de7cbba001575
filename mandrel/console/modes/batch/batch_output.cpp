/*
 * Builds the CSV text of a batch's output in a CsvRow and sends finished rows to standard output.
 * The header row carries over the input's own fields and appends the result names; a data row gets
 * its result cells in the same order, while its caller adds the fields before them and the note
 * after. The same three switches, for materials, stock and spring, choose the optional columns in
 * both places, so a name and its cell must be added, moved or removed together.
 */
#include "modes/batch/batch_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/text_case.hpp"
#include "words/result_lines.hpp"

namespace mandrel {

namespace {

// A value in full, as the CSV writes values; with a decimal comma in a
// semicolon file.
void add_value(CsvRow& out, const BatchRun& run, double value) {
  ShownValue shown = in_full(value);
  if (run.decimal_comma) {
    if (char* point = std::strchr(shown.text, '.')) {
      *point = ',';
    }
  }
  add_text(out, shown.text);
}

}  // namespace

namespace {

// The names of the result columns, in the order they are written.
struct ResultNames {
  // Seventeen is the most there can be: 2 in every run, 2 for materials, 4 for stock, 8 for the
  // spring and 1 for the note. Another column needs a larger array.
  char name[17][64];
  int count = 0;
};

ResultNames result_names(const BatchRun& run) {
  ResultNames names;
  const char* symbol = run.units->symbol;
  // Counting on from Field::inside works only while the diameter's values follow the same order as
  // the fields from there.
  const char* result = run.reverse ? field_names[static_cast<int>(Field::inside) + static_cast<int>(run.line.diameter)]
                                   : "mandrel diameter";
  const auto add = [&](const char* before, const char* what, bool unit) {
    char* name = names.name[names.count++];
    if (unit) {
      std::snprintf(name, sizeof names.name[0], "%s%s (%s)", before, what, symbol);
    } else {
      std::snprintf(name, sizeof names.name[0], "%s", what);
    }
  };
  add("", result, true);
  add("", "spring index", false);
  if (run.materials) {
    add("5 % stronger ", run.reverse ? result : "mandrel", true);
    add("5 % weaker ", run.reverse ? result : "mandrel", true);
  }
  if (run.line.stock) {
    for (const char* stock : {"stock below", "below winds", "stock above", "above winds"}) {
      add("", stock, true);
    }
  }
  if (run.line.spring) {
    std::snprintf(names.name[names.count++], sizeof names.name[0], "spring rate (%s/%s)", run.units->force, symbol);
    add("", "total coils", false);
    add("", "solid height", true);
    add("", "pitch", true);
    add("", "turns to wind", false);
    add("", "wire length", true);
    std::snprintf(names.name[names.count++], sizeof names.name[0], "stress at solid (%s)", run.units->stress);
    add("", "stress share of S(d)", false);
  }
  add("", "note", false);
  return names;
}

bool names_a_result(const ResultNames& names, const char* field) {
  for (int i = 0; i < names.count; ++i) {
    if (same_text_any_case(names.name[i], field)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void add_header_row(CsvRow& out, const BatchRun& run, const CsvRecord& header) {
  if (run.byte_order_mark) {
    // Added as bare text ahead of the first field, so that quoting of that field cannot enclose
    // the mark.
    add_text(out, "\xEF\xBB\xBF", 3);
  }
  const ResultNames names = result_names(run);
  for (int i = 0; i < header.count; ++i) {
    if (i > 0) {
      add_text(out, &run.separator, 1);
    }
    // A carried column named as a result column is told apart from it
    // (named as one, it is as short).
    char renamed[sizeof ResultNames::name[0] + 16];
    const char* field = header.fields[i];
    if (names_a_result(names, field) &&
        std::snprintf(renamed, sizeof renamed, "%s (input)", field) < static_cast<int>(sizeof renamed)) {
      field = renamed;
    }
    add_field(out, field, run.separator);
  }
  for (int i = 0; i < names.count; ++i) {
    add_text(out, &run.separator, 1);
    add_field(out, names.name[i], run.separator);
  }
  add_text(out, run.line_end);
}

void add_results(CsvRow& out, const BatchRun& run, const Results& results) {
  // The separator goes out even for an empty cell, which keeps later cells and the note under
  // their names.
  const auto cell = [&](bool has, double value) {
    add_text(out, &run.separator, 1);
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
    const double parts = run.units->stock_parts;
    // Dividing by a double keeps the fraction: with 64 parts to a unit, a size of 40 would be
    // written as 0.625.
    cell(stock.listed && stock.has_below, stock.below / parts);
    cell(stock.listed && stock.has_below && results.stock.below.found, results.stock.below.value);
    // The size above needs only a listed stock, whereas the one below also needs has_below.
    cell(stock.listed, stock.above / parts);
    cell(stock.listed && results.stock.above.found, results.stock.above.value);
  }
  if (run.line.spring) {
    const SpringNumbers& spring = results.spring;
    const bool has = results.has_spring;
    const double stress_scale = run.units->stress_scale;
    // The order is that of the spring names in result_names. Only the stress is scaled, to match
    // the unit in its heading.
    for (const double value : {spring.rate, spring.total_coils, spring.solid_height, spring.pitch, spring.turns_to_wind,
                               spring.wire_length, spring.solid_stress * stress_scale, spring.solid_share}) {
      cell(has, value);
    }
  }
}

void write_row(const CsvRow& out) {
  // Cleared first, so that a short write which sets no errno is not reported with an older call's
  // cause.
  errno = 0;
  if (std::fwrite(out.text, 1, out.length, stdout) != out.length) {
    output_failed(errno);
  }
}

}  // namespace mandrel
