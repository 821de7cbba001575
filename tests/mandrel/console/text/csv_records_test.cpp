// The CSV reader on its own: records as a file holds them (line ends,
// quotes over lines, a byte-order mark, a record too long to hold), and
// the separator a header is written with.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "text/csv_records.hpp"

namespace {

struct Read {
  std::vector<std::vector<std::string>> records;  // each record's fields
  std::vector<long long> lines;                   // the line each begins on
  int too_long = 0;
  int faulty = 0;
};

Read read_all(const std::string& text, char separator) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  auto input = std::make_unique<mandrel::CsvInput>();
  auto record = std::make_unique<mandrel::CsvRecord>();
  mandrel::start_input(*input, file, false);
  Read read;
  while (mandrel::read_record(*input, separator, *record) == mandrel::RecordRead::record) {
    read.too_long += record->too_long ? 1 : 0;
    read.faulty += record->fault != mandrel::CsvFault::none ? 1 : 0;
    std::vector<std::string> fields;
    for (int i = 0; i < record->count && !record->too_long; ++i) {
      fields.emplace_back(record->fields[i]);
    }
    read.records.push_back(fields);
    read.lines.push_back(record->line);
  }
  std::fclose(file);
  return read;
}

using Fields = std::vector<std::vector<std::string>>;

struct RecordCase {
  const char* name;
  std::string text;
  Fields records;
  std::vector<long long> lines;
};

class Records : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Records, AreReadAsTheFileHoldsThem) {
  const RecordCase& c = GetParam();
  const Read read = read_all(c.text, ',');
  EXPECT_EQ(read.records, c.records);
  EXPECT_EQ(read.lines, c.lines);
  EXPECT_EQ(read.too_long, 0);
  EXPECT_EQ(read.faulty, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Records,
    ::testing::Values(RecordCase{"plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
                      RecordCase{"crlf_and_a_byte_order_mark",
                                 "\xEF\xBB\xBF"
                                 "a,b\r\n1,2\r\n",
                                 {{"a", "b"}, {"1", "2"}},
                                 {1, 2}},
                      RecordCase{"no_end_to_the_last_line", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
                      RecordCase{"quotes_over_lines", "a,\"x\ny\"\n1,2\n", {{"a", "x\ny"}, {"1", "2"}}, {1, 3}},
                      RecordCase{"doubled_quotes", "\"a \"\"b\"\"\",c\n", {{"a \"b\"", "c"}}, {1}},
                      RecordCase{"blanks_kept", " a , b \n", {{" a ", " b "}}, {1}}),
    testing_support::case_name);

// Too long to hold, a record is one record refused whole, its quoted lines
// with it; what follows is read.
TEST(Records, TooLongAreOneRecordRefusedWhole) {
  const std::string text = "\"" + std::string(40000, 'x') + "\nstill quoted,1\nend\",2\nb,3\n";
  const Read read = read_all(text, ',');
  ASSERT_EQ(read.records.size(), 2U);
  EXPECT_EQ(read.too_long, 1);
  EXPECT_EQ(read.records[1], (std::vector<std::string>{"b", "3"}));
  EXPECT_EQ(read.lines[1], 4);
}

// A header is read before its separator is known: the first one outside
// quotes is its separator from there on, so a quote after another
// candidate opens nothing, and the header ends with its line (once a
// quote after "," and ";" alike carried it over the rows that followed).
TEST(Records, OfAHeaderTakeTheirFirstSeparator) {
  const Read read = read_all("wire diameter,inside diameter,;\"a\n0.04,0.203\nb\"\n", '\0');
  ASSERT_EQ(read.records.size(), 3U);
  EXPECT_EQ(read.records[0], (std::vector<std::string>{"wire diameter", "inside diameter", ";\"a"}));
  EXPECT_EQ(read.lines, (std::vector<long long>{1, 2, 3}));
  const Read quoted = read_all("\"Part, no.\";wire,x;\"y\nz\"\n", '\0');
  ASSERT_EQ(quoted.records.size(), 1U);
  EXPECT_EQ(quoted.records[0], (std::vector<std::string>{"Part, no.", "wire,x", "y\nz"}));
}

// A record of separators alone is empty, however many it holds: more than
// a record splits into as well (once such a row was said to have more
// fields than the header, where fewer were passed over).
TEST(Records, OfSeparatorsAloneAreEmptyHoweverMany) {
  struct EmptyCase {
    std::string text;
    bool empty;
  };
  const std::string many(200, ',');
  const EmptyCase cases[] = {
      {",,,\n", true},
      {many + "\n", true},
      {many + "\"\",,\"\"\n", true},
      {"\"\"," + many + "\"\"\n", true},
      {many + "x\n", false},
      {many + "\"\"\"\"\n", false},
      {many + "\"\"x\n", false},
      {many + ",\"\n", false},
  };
  for (const EmptyCase& c : cases) {
    std::FILE* file = std::tmpfile();
    std::fwrite(c.text.data(), 1, c.text.size(), file);
    std::rewind(file);
    auto input = std::make_unique<mandrel::CsvInput>();
    auto record = std::make_unique<mandrel::CsvRecord>();
    mandrel::start_input(*input, file, false);
    ASSERT_EQ(mandrel::read_record(*input, ',', *record), mandrel::RecordRead::record);
    EXPECT_EQ(mandrel::is_empty(*record), c.empty) << c.text.substr(c.text.size() > 8 ? c.text.size() - 8 : 0);
    std::fclose(file);
  }
}

TEST(Records, WithTextAfterAClosingQuoteAreFaulty) { EXPECT_EQ(read_all("\"a\"x,b\n", ',').faulty, 1); }

TEST(Separators, AreTheFirstOutsideQuotes) {
  const auto separator = [](const std::string& header) { return mandrel::separator_of(header.data(), header.size()); };
  EXPECT_EQ(separator("a,b;c"), ',');
  EXPECT_EQ(separator("a;b,c"), ';');
  EXPECT_EQ(separator("\"Part, no.\";a;b"), ';');
  EXPECT_EQ(separator("a\tb"), '\t');
  EXPECT_EQ(separator("a"), ',');
  // A quote opens a field only at its start: before the first separator
  // that is the header's start alone.
  EXPECT_EQ(separator("a\"b;c,d"), ';');
  EXPECT_EQ(separator("\"a \"\"x,\"\"\";b"), ';');
  EXPECT_EQ(separator("\"a,b"), ',');
}

}  // namespace
