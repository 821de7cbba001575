#include "modes/table.hpp"

#include <console_io/console_io.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/calculation.hpp"
#include "engine/spring_outcome.hpp"
#include "engine/springback.hpp"
#include "engine/table_rows.hpp"
#include "platform/output_aside.hpp"
#include "questions/questions.hpp"
#include "text/quoted_text.hpp"
#include "words/explanation.hpp"
#include "words/result_lines.hpp"
#include "words/stock_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

constexpr int table_columns = line_columns;

// The columns a table can have. A chart table shows the mandrel for both
// wire types, or for the one --wire-type names; a material's, its mandrel
// and those for 5 % stronger and weaker wire; with --stock, one mandrel and
// the stock sizes below and above it with the spring each winds.
enum class Column {
  spring_diameter,
  spring_index,
  music_wire,
  phosphor_bronze,
  mandrel,
  stronger,
  weaker,
  stock_below,
  winds_below,
  stock_above,
  winds_above
};
constexpr int most_columns = 7;
struct Layout {
  Column columns[most_columns];
  int count;
};

// What every table of a run shares.
struct TableRun {
  const Session& session;
  SpringDiameter diameter;
  bool one_wire_type;  // --wire-type given: its column alone
  WireType wire_type;
  bool stock;
};

Layout layout_of(const TableRun& run, const Springback* material) {
  if (run.stock) {
    return {{Column::spring_diameter, Column::spring_index, Column::mandrel, Column::stock_below, Column::winds_below,
             Column::stock_above, Column::winds_above},
            7};
  }
  if (material != nullptr) {
    return {{Column::spring_diameter, Column::spring_index, Column::mandrel, Column::stronger, Column::weaker}, 5};
  }
  if (run.one_wire_type) {
    return {{Column::spring_diameter, Column::spring_index, Column::mandrel}, 3};
  }
  return {{Column::spring_diameter, Column::spring_index, Column::music_wire, Column::phosphor_bronze}, 4};
}

// One row's values, a cell each; a stock size is in parts of the unit,
// and a cell that has no value (no stock size, no spring) is empty.
struct Row {
  double values[most_columns];
  bool empty[most_columns];
};

// A row's spring as the engine takes it: the material's wire, or the
// chart's line of a wire type.
SpringRequest request_at(const TableRun& run, double value, double wire_diameter, const Springback* material) {
  SpringRequest request;
  request.material = material != nullptr ? material->material : nullptr;
  request.wire_type = run.wire_type;
  request.wire_diameter = wire_diameter;
  request.diameter = run.diameter;
  request.value = value;
  request.in_millimetres = run.session.line.metric;
  request.springback_factor = material != nullptr ? material->factor : 1;
  request.stock_parts = run.stock ? run.session.units.stock_parts : 0;
  return request;
}

// A cell of the stock columns: a size in parts, or the spring it winds.
bool stock_cell(Column column, const StockSizes& stock, double& cell) {
  const StockAround& around = stock.around;
  switch (column) {
    case Column::stock_below:
      cell = around.below;
      return around.listed && around.has_below;
    case Column::winds_below:
      cell = stock.below.value;
      return around.listed && around.has_below && stock.below.found;
    case Column::stock_above:
      cell = around.above;
      return around.listed;
    default:
      cell = stock.above.value;
      return around.listed && stock.above.found;
  }
}

// The chart table of both wire types is the chart's two lines alone; every
// other table has one mandrel column, and all that goes with it.
Row chart_row_at(const TableRun& run, double value, double wire_diameter) {
  const Calculation music = calculate_for(WireType::music_wire, wire_diameter, run.diameter, value);
  const Calculation bronze = calculate_for(WireType::phosphor_bronze, wire_diameter, run.diameter, value);
  Row row{};
  row.values[0] = value;
  row.values[1] = music.spring_index;
  row.values[2] = music.mandrel_diameter;
  row.values[3] = bronze.mandrel_diameter;
  return row;
}

Row row_at(const TableRun& run, const Layout& layout, double value, double wire_diameter, const Springback* material) {
  if (layout.columns[layout.count - 1] == Column::phosphor_bronze) {
    return chart_row_at(run, value, wire_diameter);
  }
  const MandrelOutcome outcome = mandrel_outcome(request_at(run, value, wire_diameter, material));
  Row row{};
  for (int c = 0; c < layout.count; ++c) {
    double& cell = row.values[c];
    bool has = true;
    switch (layout.columns[c]) {
      case Column::spring_diameter:
        cell = value;
        break;
      case Column::spring_index:
        cell = outcome.result.spring_index;
        break;
      case Column::music_wire:
      case Column::phosphor_bronze:
      case Column::mandrel:
        cell = outcome.result.mandrel_diameter;
        break;
      case Column::stronger:
        cell = outcome.has_range ? outcome.range.stronger : outcome.result.mandrel_diameter;
        break;
      case Column::weaker:
        cell = outcome.has_range ? outcome.range.weaker : outcome.result.mandrel_diameter;
        break;
      case Column::stock_below:
      case Column::winds_below:
      case Column::stock_above:
      case Column::winds_above:
        has = stock_cell(layout.columns[c], outcome.stock, cell);
        break;
    }
    row.empty[c] = !has;
  }
  return row;
}

constexpr char diameter_headings[spring_diameters][20] = {"Inside diameter", "Outside diameter", "Mean diameter"};
constexpr char csv_diameters[spring_diameters][20] = {"inside diameter", "outside diameter", "mean diameter"};

const char* heading_of(const TableRun& run, const Layout& layout, Column column, const Springback* material) {
  switch (column) {
    case Column::spring_diameter:
      return diameter_headings[static_cast<int>(run.diameter)];
    case Column::spring_index:
      return layout.count == most_columns ? "Index" : "Spring index";  // the stock table is the widest
    case Column::music_wire:
      return "Music wire";
    case Column::phosphor_bronze:
      return "Phosphor bronze";
    case Column::mandrel:
      // The stock table is the widest: its title names the wire type.
      if (material != nullptr || layout.count == most_columns) {
        return "Mandrel";
      }
      return run.wire_type == WireType::music_wire ? "Music wire" : "Phosphor bronze";
    case Column::stronger:
      return "5 % stronger";
    case Column::weaker:
      return "5 % weaker";
    case Column::stock_below:
      return "Below";  // the line under the title says of what
    case Column::stock_above:
      return "Above";
    case Column::winds_below:
    case Column::winds_above:
      break;
  }
  return "Winds";
}

// The CSV's name of a column, its unit in brackets.
void write_csv_name(const TableRun& run, Column column, const Springback* material) {
  const char* symbol = run.session.units.symbol;
  const char* names[] = {nullptr,       "spring index",         "music wire mandrel", "phosphor bronze mandrel",
                         nullptr,       "5 % stronger mandrel", "5 % weaker mandrel", "stock below",
                         "below winds", "stock above",          "above winds"};
  static_assert(sizeof names / sizeof names[0] == static_cast<std::size_t>(Column::winds_above) + 1);
  const char* name = names[static_cast<int>(column)];
  if (column == Column::spring_diameter) {
    name = csv_diameters[static_cast<int>(run.diameter)];
  } else if (column == Column::mandrel) {
    name = material != nullptr                     ? "mandrel"
           : run.wire_type == WireType::music_wire ? "music wire mandrel"
                                                   : "phosphor bronze mandrel";
  }
  std::fputs(name, stdout);
  if (column != Column::spring_index) {
    std::printf(" (%s)", symbol);
  }
}

struct Cell {
  char text[96];
};

// A length of the table: "0.160 in", or in inches where it is a whole
// number of sixty-fourths "1/4 in (0.250)".
Cell length_cell(const TableRun& run, double value, int decimals) {
  Cell shown{};
  const Units& units = run.session.units;
  char fraction[48];
  if (units.stock_as_fractions && inch_fraction(value, fraction)) {
    std::snprintf(shown.text, sizeof shown.text, "%s %s (%.*f)", fraction, units.symbol, decimals, value);
  } else {
    std::snprintf(shown.text, sizeof shown.text, "%.*f %s", decimals, value, units.symbol);
  }
  return shown;
}

Cell cell(const TableRun& run, Column column, const Row& row, int c, int decimals) {
  Cell shown{};
  if (row.empty[c]) {
    std::snprintf(shown.text, sizeof shown.text, "-");
    return shown;
  }
  const double value = row.values[c];
  switch (column) {
    case Column::spring_index:
      std::snprintf(shown.text, sizeof shown.text, "%.3f", value);
      return shown;
    case Column::spring_diameter:
      return length_cell(run, value, decimals);
    case Column::stock_below:
    case Column::stock_above:
      std::snprintf(shown.text, sizeof shown.text, "%s", stock_name(run.session.units, value).text);
      return shown;
    default:
      break;
  }
  std::snprintf(shown.text, sizeof shown.text, "%.*f %s", decimals, value, run.session.units.symbol);
  return shown;
}

// "Mandrel diameters for a wire of 0.04 in" (or of "1/16 in (0.0625)"):
// the title's length, which may pass the line's (a wire of many digits as
// a fraction).
struct TitleHead {
  char text[table_columns * 2];
  int length;
};
TitleHead title_head(const TableRun& run, double wire_diameter) {
  const char* symbol = run.session.units.symbol;
  TitleHead head;
  char fraction[48];
  const bool as_fraction = run.session.units.stock_as_fractions && inch_fraction(wire_diameter, fraction);
  head.length = as_fraction ? std::snprintf(head.text, sizeof head.text, "Mandrel diameters for a wire of %s %s (%s)",
                                            fraction, symbol, shown(wire_diameter).text)
                            : std::snprintf(head.text, sizeof head.text, "Mandrel diameters for a wire of %s %s",
                                            shown(wire_diameter).text, symbol);
  return head;
}

// The title's head, and the wire type or the material's name and standard
// after it, cut to fit the line (left out where not even a few of its
// characters would).
void write_title(const TableRun& run, const TitleHead& head, const Springback* material) {
  const int length = head.length;
  std::fputs(head.text, stdout);
  const char* name = nullptr;
  const char* standard = "";
  if (material != nullptr) {
    name = material->material->name;
    standard = material->material->standard;
  } else if (run.one_wire_type) {
    name = wire_names[static_cast<int>(run.wire_type)];
  }
  if (name != nullptr) {
    const int standard_columns = standard[0] == '\0' ? 0 : 2 + static_cast<int>(std::strlen(standard));
    const int room = table_columns - length - 2 - standard_columns;
    constexpr int least_name = 8;
    if (room >= least_name) {
      char quoted[4 * table_columns + 4];
      quote_text(name, room, quoted);
      std::printf(": %s%s%s", quoted, standard_columns == 0 ? "" : ", ", standard);
    }
  }
  std::fputc('\n', stdout);
  if (run.stock) {
    std::fputs(stock_table_line, stdout);
  }
  std::fputc('\n', stdout);
}

// A table's cells, kept with the program rather than on the stack: some
// 20 KiB.
Cell table_cells[table_most_rows][most_columns];

// The text table, its columns as wide as their widest cell, right-aligned.
// False, with nothing written, when a line would be wider than 79 columns.
bool write_text_table(const TableRun& run, double wire_diameter, const Rows& rows, const Springback* material) {
  const Layout layout = layout_of(run, material);
  const int decimals = decimals_of(rows);
  Cell(&cells)[table_most_rows][most_columns] = table_cells;
  std::size_t widths[most_columns] = {};
  for (int c = 0; c < layout.count; ++c) {
    widths[c] = std::strlen(heading_of(run, layout, layout.columns[c], material));
  }
  const int count = static_cast<int>(rows.last - rows.first + 1);
  for (int r = 0; r < count; ++r) {
    const Row row = row_at(run, layout, multiple(rows, rows.first + r), wire_diameter, material);
    for (int c = 0; c < layout.count; ++c) {
      cells[r][c] = cell(run, layout.columns[c], row, c, decimals);
      const std::size_t width = std::strlen(cells[r][c].text);
      widths[c] = width > widths[c] ? width : widths[c];
    }
  }
  std::size_t line_width = std::size_t{2} * static_cast<std::size_t>(layout.count - 1);
  for (int c = 0; c < layout.count; ++c) {
    line_width += widths[c];
  }
  const TitleHead head = title_head(run, wire_diameter);
  if (line_width > table_columns || head.length > table_columns) {
    return false;
  }
  write_title(run, head, material);
  for (int c = 0; c < layout.count; ++c) {
    std::printf(c == 0 ? "%*s" : "  %*s", static_cast<int>(widths[c]),
                heading_of(run, layout, layout.columns[c], material));
  }
  std::fputc('\n', stdout);
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < layout.count; ++c) {
      std::printf(c == 0 ? "%*s" : "  %*s", static_cast<int>(widths[c]), cells[r][c].text);
    }
    std::fputc('\n', stdout);
  }
  return true;
}

// The CSV's header, once for all the run's wires.
void write_csv_header(const TableRun& run, const Springback* material) {
  const Layout layout = layout_of(run, material);
  // A key is letters, digits and '-': a field that needs no quotes.
  if (material != nullptr) {
    std::fputs("material,", stdout);
  }
  std::printf("wire diameter (%s)", run.session.units.symbol);
  for (int c = 0; c < layout.count; ++c) {
    std::fputc(',', stdout);
    write_csv_name(run, layout.columns[c], material);
  }
  std::fputc('\n', stdout);
}

// A wire's rows, every value in full; a stock size as its length.
void write_csv_rows(const TableRun& run, double wire_diameter, const Rows& rows, const Springback* material) {
  const Layout layout = layout_of(run, material);
  for (long long n = rows.first; n <= rows.last; ++n) {
    const Row row = row_at(run, layout, multiple(rows, n), wire_diameter, material);
    if (material != nullptr) {
      std::fputs(material->material->key, stdout);
      std::fputc(',', stdout);
    }
    std::fputs(in_full(wire_diameter).text, stdout);
    for (int c = 0; c < layout.count; ++c) {
      std::fputc(',', stdout);
      if (row.empty[c]) {
        continue;
      }
      const Column column = layout.columns[c];
      const bool stock = column == Column::stock_below || column == Column::stock_above;
      std::fputs(in_full(stock ? row.values[c] / run.session.units.stock_parts : row.values[c]).text, stdout);
    }
    std::fputc('\n', stdout);
  }
}

// The wires a table is for: the one asked or given, and the others given
// or answered on the same line ("0.02 0.04 1/16"), each read as an answer
// is. Their answers, for the notes, go into answers.
struct Wires {
  double of[table_most_wires];
  int count = 0;
};

// The rest of the wire's answer line, as more wires: each number read as
// an answer is, while the text left reads as one. What is left unread
// stays in the answer's text for its note. A text that may have been cut
// (the answer keeps 39 bytes) loses its last piece, which is said.
void read_more_wires(Session& session, Answered& first, Wires& wires, console_io::vin_result* more, int& more_count) {
  const bool cut = may_have_been_cut(first.answer.text);
  char text[sizeof first.answer.text];
  std::snprintf(text, sizeof text, "%s", first.answer.text);
  const Question& question = question_of(Value::wire_diameter, session.line);
  const char* rest = text;
  while (*rest != '\0' && wires.count < table_most_wires) {
    if (cut && std::strpbrk(rest, " \t") == nullptr) {
      break;  // the last piece, which the cut may have shortened
    }
    double value = 0;
    console_io::vin_result taken;
    console_io::vin_given(rest, &value, question.spec, question.default_value, question.units, &taken);
    if (taken.taken != console_io::taken_as::typed) {
      break;
    }
    wires.of[wires.count++] = value;
    more[more_count] = taken;
    more[more_count].text[0] = '\0';
    ++more_count;
    // What followed this number: the next pieces.
    const std::size_t done = std::strlen(rest) - std::strlen(taken.text);
    rest += done;
    rest += std::strspn(rest, " \t");
  }
  std::snprintf(first.answer.text, sizeof first.answer.text, "%s", rest);
}

// The wires asked or given, each noted as its answer was taken.
Wires ask_wires(Session& session) {
  const GivenValues& given = session.given;
  Answered first = ask_length_with_more(session, Value::wire_diameter);
  Wires wires;
  wires.of[wires.count++] = first.value;
  for (int i = 0; i < given.more_wire_count; ++i) {
    wires.of[wires.count++] = given.more_wires[i];
  }
  console_io::vin_result more[table_most_wires];
  int more_count = 0;
  if (!given.of[static_cast<int>(Value::wire_diameter)].given && first.answer.taken == console_io::taken_as::typed) {
    read_more_wires(session, first, wires, more, more_count);
  }
  note(session, {&first, 1});
  for (int i = 0; i < more_count; ++i) {
    const Answered answered = {first.question, more[i], wires.of[1 + i], first.default_value};
    note(session, {&answered, 1});
  }
  return wires;
}

// The first wire that has no table, or -1.
int wire_without_table(const Wires& wires) {
  for (int w = 0; w < wires.count; ++w) {
    if (!table_wire(wires.of[w])) {
      return w;
    }
  }
  return -1;
}

// Each wire's table, as text or as one CSV; false, said, for one whose
// lines would not fit.
bool write_tables(Session& session, const TableRun& run, const Wires& wires, const Springback* materials) {
  const CommandLine& line = session.line;
  for (int w = 0; w < wires.count; ++w) {
    const Springback* material = session.given.material != nullptr ? &materials[w] : nullptr;
    const Rows rows = table_rows(run.diameter, wires.of[w]);
    if (line.csv) {
      if (w == 0) {
        write_csv_header(run, material);
      }
      write_csv_rows(run, wires.of[w], rows, material);
      continue;
    }
    if (w > 0) {
      std::fputc('\n', stdout);
    }
    if (!write_text_table(run, wires.of[w], rows, material)) {
      report_no_result(session, table_too_wide);
      return false;
    }
    if (line.explain) {
      std::fputc('\n', stdout);
      explain_table(session, material, line.diameter);
    }
  }
  return true;
}

}  // namespace

int run_table(const CommandLine& line, const GivenValues& given) {
  // A CSV's standard output is the data alone: the banner, the question and
  // the empty line after the answer go to standard error.
  const int data_output = line.csv ? set_standard_output_aside() : -1;
  Session session = open_session(line, given, {Value::wire_diameter});
  const Wires wires = ask_wires(session);
  if (const int w = wire_without_table(wires); w >= 0) {
    report_no_result(session, wires.of[w] > 0 ? table_out_of_range : table_needs_wire);
    bring_standard_output_back(data_output);
    output_delivered();
    return EXIT_FAILURE;
  }
  const GivenValue& wire_type = given.of[static_cast<int>(Value::wire_type)];
  const TableRun run = {session, line.diameter, wire_type.given,
                        wire_type_of(static_cast<std::int16_t>(wire_type.value)), line.stock};
  Springback materials[table_most_wires];
  for (int w = 0; w < wires.count && given.material != nullptr; ++w) {
    materials[w] = springback_of_run(session, wires.of[w]);
  }
  if (session.answered) {
    std::fputc('\n', stdout);
  }
  bring_standard_output_back(data_output);
  if (!write_tables(session, run, wires, materials)) {
    output_delivered();
    return EXIT_FAILURE;
  }
  return finished(EXIT_SUCCESS);
}

}  // namespace mandrel
