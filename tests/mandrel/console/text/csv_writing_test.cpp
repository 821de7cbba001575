// The CSV writer on its own: a field quoted where a reader would split or
// end it, and a row that never runs past its buffer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "text/csv_writing.hpp"

namespace {

std::string written(const char* field, char separator) {
  auto row = std::make_unique<mandrel::CsvRow>();
  mandrel::add_field(*row, field, separator);
  return {row->text, row->length};
}

TEST(CsvFields, AreQuotedWhereAReaderWouldSplitThem) {
  EXPECT_EQ(written("plain", ','), "plain");
  EXPECT_EQ(written("a,b", ','), "\"a,b\"");
  EXPECT_EQ(written("a,b", ';'), "a,b");
  EXPECT_EQ(written("a;b", ';'), "\"a;b\"");
  EXPECT_EQ(written("a \"big\" one", ','), "\"a \"\"big\"\" one\"");
  EXPECT_EQ(written("two\nlines", ','), "\"two\nlines\"");
  EXPECT_EQ(written("cr\r", ','), "\"cr\r\"");
  EXPECT_EQ(written("", ','), "");
}

TEST(CsvRows, LeaveOutWhatWouldNotFit) {
  auto row = std::make_unique<mandrel::CsvRow>();
  const std::string field(sizeof row->text / 2 + 1, 'x');
  mandrel::add_field(*row, field.c_str(), ',');
  mandrel::add_field(*row, field.c_str(), ',');
  EXPECT_EQ(row->length, field.size());
  mandrel::add_text(*row, "end");
  EXPECT_EQ(row->length, field.size() + 3);
}

}  // namespace
