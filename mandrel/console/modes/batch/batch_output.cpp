#include "modes/batch/batch_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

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

void add_header_row(CsvRow& out, const BatchRun& run, const CsvRecord& header) {
  for (int i = 0; i < header.count; ++i) {
    if (i > 0) {
      add_text(out, &run.separator, 1);
    }
    add_field(out, header.fields[i], run.separator);
  }
  const char* symbol = run.units.symbol;
  char name[96];
  const char* result = run.reverse ? field_names[static_cast<int>(Field::inside) + static_cast<int>(run.line.diameter)]
                                   : "mandrel diameter";
  const auto add_name = [&](const char* before, const char* what) {
    add_text(out, &run.separator, 1);
    std::snprintf(name, sizeof name, "%s%s (%s)", before, what, symbol);
    add_field(out, name, run.separator);
  };
  add_name("", result);
  add_text(out, &run.separator, 1);
  add_text(out, "spring index");
  if (run.materials) {
    add_name("5 % stronger ", run.reverse ? result : "mandrel");
    add_name("5 % weaker ", run.reverse ? result : "mandrel");
  }
  if (run.line.stock) {
    for (const char* stock : {"stock below", "below winds", "stock above", "above winds"}) {
      add_name("", stock);
    }
  }
  add_text(out, &run.separator, 1);
  add_text(out, "note\n");
}

void add_results(CsvRow& out, const BatchRun& run, const Results& results, const char* notes) {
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
    const double parts = run.units.stock_parts;
    cell(stock.listed && stock.has_below, stock.below / parts);
    cell(stock.listed && stock.has_below && results.stock.below.found, results.stock.below.value);
    cell(stock.listed, stock.above / parts);
    cell(stock.listed && results.stock.above.found, results.stock.above.value);
  }
  add_text(out, &run.separator, 1);
  add_field(out, notes, run.separator);
  add_text(out, "\n", 1);
}

void write_row(const CsvRow& out) {
  errno = 0;
  if (std::fwrite(out.text, 1, out.length, stdout) != out.length) {
    output_failed(errno);
  }
}

}  // namespace mandrel
