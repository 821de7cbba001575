// The table for a wire, run as a user runs it: its rows, its steps, both
// wire types against the calculation, its width, and its CSV read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calculation.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::lines_of;
using testing_support::mandrel_path;
using testing_support::run_mandrel;

std::string printed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The rows of a text table: every cell split at its blanks.
std::vector<std::vector<std::string>> cells_of(const std::vector<std::string>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const std::string& row : rows) {
    std::istringstream stream(row);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
      words.push_back(word);
    }
    cells.push_back(words);
  }
  return cells;
}

// A row whose spring diameter is a whole number of sixty-fourths of an inch
// shows it as a fraction and its decimals, "1 1/4 in (1.250)": the row made
// plain ("1.250", "in", ...), with the fraction's value.
struct PlainRow {
  std::vector<std::string> cells;
  double fraction = -1;  // -1: none
};
PlainRow plain_row(const std::vector<std::string>& cells) {
  std::size_t decimals = 0;
  while (decimals < cells.size() && cells[decimals][0] != '(') {
    ++decimals;
  }
  if (decimals == cells.size() || decimals < 2) {
    return {cells};
  }
  PlainRow plain;
  plain.fraction = 0;
  for (std::size_t i = 0; i + 1 < decimals; ++i) {
    const std::size_t slash = cells[i].find('/');
    plain.fraction += slash == std::string::npos
                          ? std::strtod(cells[i].c_str(), nullptr)
                          : std::strtod(cells[i].c_str(), nullptr) / std::strtod(cells[i].c_str() + slash + 1, nullptr);
  }
  const std::string& shown = cells[decimals];
  plain.cells = {shown.substr(1, shown.size() - 2), cells[decimals - 1]};
  plain.cells.insert(plain.cells.end(), cells.begin() + static_cast<long>(decimals) + 1, cells.end());
  return plain;
}

struct TableCase {
  std::vector<std::string> arguments;
  std::string heading;
  std::string columns;
  double wire;
  double first;
  double step;
  std::size_t rows;
  const char* unit;
  mandrel::SpringDiameter diameter;
};

// The chart's indices 5 to 15 in round steps of the 1-2-5 series, the
// largest that gives 11 rows or more; each row's mandrels are the
// calculation's for both wire types.
TEST(Table, ListsRoundDiametersOverTheChartForBothWireTypes) {
  const std::vector<TableCase> cases = {
      {{"--table", "--wire-diameter=0.04"},
       "Mandrel diameters for a wire of 0.04 in",
       "Inside diameter  Spring index  Music wire  Phosphor bronze",
       0.04,
       0.16,
       0.02,
       21,
       "in",
       mandrel::SpringDiameter::inside},
      {{"--table", "-m", "--wire-diameter=1"},
       "Mandrel diameters for a wire of 1 mm",
       "Inside diameter  Spring index  Music wire  Phosphor bronze",
       1,
       4,
       1,
       11,
       "mm",
       mandrel::SpringDiameter::inside},
      {{"--table", "-o", "--wire-diameter=0.025"},
       "Mandrel diameters for a wire of 0.025 in",
       "Outside diameter  Spring index  Music wire  Phosphor bronze",
       0.025,
       0.16,
       0.02,
       13,
       "in",
       mandrel::SpringDiameter::outside},
      {{"--table", "--mean", "--wire-diameter=0.5mm", "-m"},
       "Mandrel diameters for a wire of 0.5 mm",
       "Mean diameter  Spring index  Music wire  Phosphor bronze",
       0.5,
       2.5,
       0.5,
       11,
       "mm",
       mandrel::SpringDiameter::mean},
  };
  for (const TableCase& c : cases) {
    const Finished run = run_mandrel(c.arguments);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 3U + c.rows) << c.heading;
    EXPECT_EQ(lines[0], c.heading);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(cells_of({lines[2]})[0], cells_of({c.columns})[0]);
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 79U) << line;
    }
    const std::vector<std::vector<std::string>> rows = cells_of({lines.begin() + 3, lines.end()});
    for (std::size_t r = 0; r < c.rows; ++r) {
      const double value = c.first + static_cast<double>(r) * c.step;
      const mandrel::Calculation music =
          mandrel::calculate_for(mandrel::WireType::music_wire, c.wire, c.diameter, value);
      const mandrel::Calculation bronze =
          mandrel::calculate_for(mandrel::WireType::phosphor_bronze, c.wire, c.diameter, value);
      const std::vector<std::string> expected = {printed(value),
                                                 c.unit,
                                                 printed(music.spring_index),
                                                 printed(music.mandrel_diameter),
                                                 c.unit,
                                                 printed(bronze.mandrel_diameter),
                                                 c.unit};
      const PlainRow row = plain_row(rows[r]);
      EXPECT_EQ(row.cells, expected) << c.heading << " row " << r;
      // A fraction where, and only where, the inch value is whole 64ths.
      const bool sixty_fourths = std::string(c.unit) == "in" &&
                                 value * 64 == static_cast<double>(static_cast<long>(value * 64)) &&
                                 value != static_cast<double>(static_cast<long>(value));
      EXPECT_EQ(row.fraction >= 0, sixty_fourths) << c.heading << " row " << r;
      if (row.fraction >= 0) {
        EXPECT_EQ(row.fraction, value) << c.heading << " row " << r;
      }
    }
    // The rows cover the chart: one step more on either side leaves it.
    const double above_inside = mandrel::wire_diameters_above_inside(c.diameter);
    const auto index_of = [&](double value) { return value / c.wire + 1 - above_inside; };
    EXPECT_GE(index_of(c.first), 5 - 1e-12) << c.heading;
    EXPECT_LT(index_of(c.first - c.step), 5) << c.heading;
    EXPECT_LE(index_of(c.first + static_cast<double>(c.rows - 1) * c.step), 15 + 1e-12) << c.heading;
    EXPECT_GT(index_of(c.first + static_cast<double>(c.rows) * c.step), 15) << c.heading;
  }
}

// Only the wire diameter is asked, with its default; the table follows
// the answer's line after an empty line.
TEST(Table, AsksOnlyTheWireDiameter) {
  const Finished run = run_mandrel({"--table"}, "\n");
  const std::string asked =
      "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\nWire diameter [0.04 in] ? \n"
      "Mandrel diameters for a wire of 0.04 in\n";
  EXPECT_EQ(run.out.substr(0, asked.size()), asked);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, asked + run_mandrel({"--table", "--wire-diameter=0.04"}).out.substr(40));
}

// The CSV holds every value in full: read back, each is the calculation's
// own double.
TEST(Table, CsvReadsBackAsTheCalculation) {
  const Finished run = run_mandrel({"--csv", "-m", "--wire-diameter=1"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_EQ(lines.size(), 12U);
  EXPECT_EQ(lines[0],
            "wire diameter (mm),inside diameter (mm),spring index,music wire mandrel (mm),"
            "phosphor bronze mandrel (mm)");
  for (std::size_t r = 0; r < 11; ++r) {
    std::vector<double> values;
    std::istringstream stream(lines[1 + r]);
    for (std::string field; std::getline(stream, field, ',');) {
      values.push_back(std::strtod(field.c_str(), nullptr));
    }
    const double inside = 4 + static_cast<double>(r);
    const std::vector<double> expected = {
        1, inside, inside + 1, mandrel::calculate(mandrel::WireType::music_wire, 1, inside).mandrel_diameter,
        mandrel::calculate(mandrel::WireType::phosphor_bronze, 1, inside).mandrel_diameter};
    EXPECT_EQ(values, expected) << lines[1 + r];
  }
  // The shortest texts that read back, in fixed point.
  EXPECT_EQ(lines[4], "1,7,8,6.047008,6.1770000000000005");
  EXPECT_EQ(lines[7], "1,10,11,8.279247999999999,8.506266");
}

TEST(Table, WiresThatGiveNoTableAreRefused) {
  struct Refusal {
    const char* wire;
    const char* message;
    const char* wire_type = "";
  };
  const char* too_wide = "mandrel: no table: this wire's lines would be wider than 79 columns\n";
  const Refusal refusals[] = {
      {"0", "mandrel: no table: the wire diameter is not positive\n"},
      {"-0.04", "mandrel: no table: the wire diameter is not positive\n"},
      {"1e-200", "mandrel: no table: the wire diameter is beyond its range\n"},
      {"1e15", too_wide},
      // Its rows fit one wire type's column; its title, the wire as a
      // fraction, would not fit the line.
      {"34995617672755.90625", too_wide, "--wire-type=0"},
  };
  for (const Refusal& refusal : refusals) {
    std::vector<std::string> arguments = {"--table", std::string("--wire-diameter=") + refusal.wire};
    if (refusal.wire_type[0] != '\0') {
      arguments.emplace_back(refusal.wire_type);
    }
    const Finished run = run_mandrel(arguments);
    EXPECT_EQ(run.out, "") << refusal.wire;
    EXPECT_EQ(run.err.substr(run.err.find("mandrel: no table")), refusal.message) << refusal.wire;
    EXPECT_EQ(run.status, 1) << refusal.wire;
  }
}

// A shop's chart: three wires, one wire type, the stock mandrels below and
// above each row's mandrel and the spring each winds, read back from the
// CSV and held to the calculation and its inverse.
TEST(Table, OfSeveralWiresWithStockColumnsFollowsTheCalculation) {
  const Finished run = run_mandrel(
      {"--csv", "--stock", "--wire-type=1", "--wire-diameter=0.02", "--wire-diameter=1/16", "--wire-diameter=1mm"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = lines_of(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0],
            "wire diameter (in),inside diameter (in),spring index,phosphor bronze mandrel (in),stock below (in),"
            "below winds (in),stock above (in),above winds (in)");
  std::vector<double> wires;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<double> fields;
    std::istringstream stream(lines[i]);
    for (std::string field; std::getline(stream, field, ',');) {
      fields.push_back(std::strtod(field.c_str(), nullptr));
    }
    ASSERT_EQ(fields.size(), 8U) << lines[i];
    const double wire = fields[0];
    const double inside = fields[1];
    if (wires.empty() || wires.back() != wire) {
      wires.push_back(wire);
    }
    const mandrel::Calculation result = mandrel::calculate(mandrel::WireType::phosphor_bronze, wire, inside);
    EXPECT_EQ(fields[3], result.mandrel_diameter) << lines[i];
    EXPECT_LE(fields[4], result.mandrel_diameter) << lines[i];
    EXPECT_GT(fields[6], result.mandrel_diameter) << lines[i];
    EXPECT_EQ(fields[6] - fields[4], 1.0 / 64) << lines[i];
    EXPECT_EQ(fields[4] * 64, static_cast<double>(static_cast<long>(fields[4] * 64))) << lines[i];
    for (const std::size_t stock : {std::size_t{4}, std::size_t{6}}) {
      const mandrel::Winding winding =
          mandrel::spring_wound_on(mandrel::WireType::phosphor_bronze, wire, fields[stock]);
      EXPECT_EQ(fields[stock + 1], winding.inside_diameter) << lines[i];
    }
  }
  EXPECT_EQ(wires, (std::vector<double>{0.02, 0.0625, 1 / 25.4}));
}

}  // namespace
