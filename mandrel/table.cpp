#include "table.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calculation.hpp"
#include "constants.hpp"
#include "explanation.hpp"
#include "output_aside.hpp"
#include "questions.hpp"
#include "quoted_text.hpp"
#include "result_lines.hpp"
#include "springback.hpp"

namespace mandrel {

namespace {

// The rows: the multiples first to last of a step of the 1-2-5 series,
// m x 10^e, chosen as the largest that gives at least table_least_rows
// rows between the chart's lowest and highest index.
struct Rows {
  int mantissa;  // 1, 2 or 5
  int exponent;
  long long first;
  long long last;
};

constexpr int table_least_rows = 11;
// A step gives at most 2.5 times the rows of the next larger one.
constexpr int table_most_rows = 5 * table_least_rows / 2 + 2;
constexpr int table_columns = 79;
// Wires far beyond any spring in any unit, whose steps would leave the
// powers of ten a double holds.
constexpr double table_smallest_wire = 1e-100;
constexpr double table_largest_wire = 1e100;
// Multiples are counted with this much room for the rounding of the
// bounds, so that 0.16 / 0.02 is 8, not 8.000000000000002.
constexpr double multiple_tolerance = 1e-9;

// Powers of ten exact up to 10^22, the only ones a table that fits can use.
double power_of_ten(int exponent) {
  double power = 1;
  for (int i = 0; i < exponent; ++i) {
    power *= 10;
  }
  return power;
}

// m x 10^e, and n of them, rounded once.
double multiple(const Rows& rows, long long n) {
  const double count = static_cast<double>(n * rows.mantissa);
  return rows.exponent >= 0 ? count * power_of_ten(rows.exponent) : count / power_of_ten(-rows.exponent);
}

double step_of(const Rows& rows) { return multiple(rows, 1); }

// The whole numbers at or above and at or below a ratio of a few hundred
// at most: the rows are counted only for steps no smaller than a hundredth
// of the range.
long long whole_at_or_above(double ratio) {
  const auto whole = static_cast<long long>(ratio);
  return static_cast<double>(whole) < ratio ? whole + 1 : whole;
}
long long whole_at_or_below(double ratio) {
  const auto whole = static_cast<long long>(ratio);
  return static_cast<double>(whole) > ratio ? whole - 1 : whole;
}

Rows rows_between(double low, double high) {
  Rows rows{1, 0, 0, -1};
  while (power_of_ten(rows.exponent + 1) <= high) {
    ++rows.exponent;
  }
  while (power_of_ten(-rows.exponent) * high < 1) {
    --rows.exponent;
  }
  for (;; --rows.exponent) {
    for (const int mantissa : {5, 2, 1}) {
      rows.mantissa = mantissa;
      const double step = step_of(rows);
      rows.first = whole_at_or_above(low / step - multiple_tolerance);
      rows.last = whole_at_or_below(high / step + multiple_tolerance);
      if (rows.last - rows.first + 1 >= table_least_rows) {
        return rows;
      }
    }
  }
}

int decimals_of(const Rows& rows) { return rows.exponent < 0 && -rows.exponent > 3 ? -rows.exponent : 3; }

// The cells of one row: the spring's diameter, its index, and the mandrel
// for each wire type; or for a material the mandrel, and those for a
// strength 5 % above and below its table's.
constexpr int chart_cells = 4;
constexpr int material_cells = 5;
constexpr int most_cells = material_cells;
struct Row {
  double values[most_cells];
};

Row row_at(const Rows& rows, long long n, double wire_diameter, SpringDiameter diameter, const Springback* springback) {
  const double value = multiple(rows, n);
  if (springback == nullptr) {
    const Calculation music = calculate_for(WireType::music_wire, wire_diameter, diameter, value);
    const Calculation bronze = calculate_for(WireType::phosphor_bronze, wire_diameter, diameter, value);
    return {{value, music.spring_index, music.mandrel_diameter, bronze.mandrel_diameter, 0}};
  }
  const Calculation result = mandrel_for(*springback, wire_diameter, diameter, value);
  const auto at = [&](double side) {
    return mandrel_for(with_factor(*springback, springback->factor * side), wire_diameter, diameter, value)
        .mandrel_diameter;
  };
  return {{value, result.spring_index, result.mandrel_diameter, at(1 + strength_either_side),
           at(1 - strength_either_side)}};
}

int cells_of(const Springback* springback) { return springback == nullptr ? chart_cells : material_cells; }

constexpr const char* diameter_headings[spring_diameters] = {"Inside diameter", "Outside diameter", "Mean diameter"};

struct Cell {
  char text[80];
};

Cell cell(double value, int decimals, const char* symbol) {
  Cell shown{};
  if (symbol == nullptr) {
    std::snprintf(shown.text, sizeof shown.text, "%.3f", value);
  } else {
    std::snprintf(shown.text, sizeof shown.text, "%.*f %s", decimals, value, symbol);
  }
  return shown;
}

// "Mandrel diameters for a wire of 0.04 in", and the material's name and
// standard after it, cut to fit the line (left out where not even a few
// of its characters would).
void write_title(double wire_diameter, const char* symbol, const Springback* springback) {
  char title[table_columns * 2];
  const int length =
      std::snprintf(title, sizeof title, "Mandrel diameters for a wire of %s %s", shown(wire_diameter).text, symbol);
  std::fputs(title, stdout);
  if (springback != nullptr) {
    const Material& material = *springback->material;
    const int standard = material.standard[0] == '\0' ? 0 : 2 + static_cast<int>(std::strlen(material.standard));
    const int room = table_columns - length - 2 - standard;
    constexpr int least_name = 8;
    if (room >= least_name) {
      char name[4 * table_columns + 4];
      quote_text(material.name, room, name);
      std::printf(": %s%s%s", name, standard == 0 ? "" : ", ", material.standard);
    }
  }
  std::fputs("\n\n", stdout);
}

// The text table, its columns as wide as their widest cell, right-aligned.
// False, with nothing written, when a line would be wider than 79 columns.
bool write_text_table(const Session& session, double wire_diameter, const Rows& rows, SpringDiameter diameter,
                      const Springback* springback) {
  const char* symbol = session.units.symbol;
  const int decimals = decimals_of(rows);
  const char* chart_headings[chart_cells] = {diameter_headings[static_cast<int>(diameter)], "Spring index",
                                             "Music wire", "Phosphor bronze"};
  const char* material_headings[material_cells] = {diameter_headings[static_cast<int>(diameter)], "Spring index",
                                                   "Mandrel", "5 % stronger", "5 % weaker"};
  const char* const* headings = springback == nullptr ? chart_headings : material_headings;
  const int cell_count = cells_of(springback);
  Cell cells[table_most_rows][most_cells];
  std::size_t widths[most_cells] = {};
  for (int c = 0; c < cell_count; ++c) {
    widths[c] = std::strlen(headings[c]);
  }
  const int count = static_cast<int>(rows.last - rows.first + 1);
  for (int r = 0; r < count; ++r) {
    const Row row = row_at(rows, rows.first + r, wire_diameter, diameter, springback);
    for (int c = 0; c < cell_count; ++c) {
      cells[r][c] = cell(row.values[c], decimals, c == 1 ? nullptr : symbol);
      const std::size_t width = std::strlen(cells[r][c].text);
      widths[c] = width > widths[c] ? width : widths[c];
    }
  }
  std::size_t line_width = std::size_t{2} * (cell_count - 1);
  for (const std::size_t width : widths) {
    line_width += width;
  }
  if (line_width > table_columns) {
    return false;
  }
  write_title(wire_diameter, symbol, springback);
  for (int c = 0; c < cell_count; ++c) {
    std::printf(c == 0 ? "%*s" : "  %*s", static_cast<int>(widths[c]), headings[c]);
  }
  std::fputc('\n', stdout);
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < cell_count; ++c) {
      std::printf(c == 0 ? "%*s" : "  %*s", static_cast<int>(widths[c]), cells[r][c].text);
    }
    std::fputc('\n', stdout);
  }
  return true;
}

void write_csv(const Session& session, double wire_diameter, const Rows& rows, SpringDiameter diameter,
               const Springback* springback) {
  const char* symbol = session.units.symbol;
  static constexpr const char* csv_diameters[spring_diameters] = {"inside diameter", "outside diameter",
                                                                  "mean diameter"};
  const char* spring_column = csv_diameters[static_cast<int>(diameter)];
  if (springback == nullptr) {
    std::printf("wire diameter (%s),%s (%s),spring index,music wire mandrel (%s),phosphor bronze mandrel (%s)\n",
                symbol, spring_column, symbol, symbol, symbol);
  } else {
    // A key is letters, digits and '-': a field that needs no quotes.
    std::printf(
        "material,wire diameter (%s),%s (%s),spring index,mandrel (%s),5 %% stronger mandrel (%s),"
        "5 %% weaker mandrel (%s)\n",
        symbol, spring_column, symbol, symbol, symbol, symbol);
  }
  for (long long n = rows.first; n <= rows.last; ++n) {
    const Row row = row_at(rows, n, wire_diameter, diameter, springback);
    if (springback != nullptr) {
      std::fputs(springback->material->key, stdout);
      std::fputc(',', stdout);
    }
    std::fputs(in_full(wire_diameter).text, stdout);
    for (int c = 0; c < cells_of(springback); ++c) {
      std::fputc(',', stdout);
      std::fputs(in_full(row.values[c]).text, stdout);
    }
    std::fputc('\n', stdout);
  }
}

}  // namespace

int run_table(const CommandLine& line, const GivenValues& given) {
  // A CSV's standard output is the data alone: the banner, the question and
  // the empty line after the answer go to standard error.
  const int data_output = line.csv ? set_standard_output_aside() : -1;
  Session session = open_session(line, given, {Value::wire_diameter});
  const Answered answers[] = {ask_length(session, Value::wire_diameter)};
  note(session, answers);
  const double wire_diameter = answers[0].value;
  if (!(wire_diameter >= table_smallest_wire && wire_diameter <= table_largest_wire)) {
    report_no_result(session, wire_diameter > 0 ? table_out_of_range : table_needs_wire);
    bring_standard_output_back(data_output);
    output_delivered();
    return EXIT_FAILURE;
  }
  Springback material{};
  const Springback* springback = nullptr;
  if (given.material != nullptr) {
    material = springback_of_run(session, wire_diameter);
    springback = &material;
  }
  const double above_inside = wire_diameters_above_inside(line.diameter);
  const Rows rows = rows_between((chart_lowest_index - 1 + above_inside) * wire_diameter,
                                 (chart_highest_index - 1 + above_inside) * wire_diameter);
  if (session.answered) {
    std::fputc('\n', stdout);
  }
  bring_standard_output_back(data_output);
  if (line.csv) {
    write_csv(session, wire_diameter, rows, line.diameter, springback);
  } else if (!write_text_table(session, wire_diameter, rows, line.diameter, springback)) {
    report_no_result(session, table_too_wide);
    output_delivered();
    return EXIT_FAILURE;
  }
  if (line.explain) {
    std::fputc('\n', stdout);
    explain_table(session, springback, line.diameter);
  }
  return finished(EXIT_SUCCESS);
}

}  // namespace mandrel
