// A row of CSV written into a buffer of a fixed size, a field at a time,
// quoted after RFC 4180 where it must be, to be written out whole.
#pragma once

#include <cstddef>

#include "text/csv_records.hpp"

namespace mandrel {

// A row: its fields as written, from a record of the most bytes a record
// holds, quoted, and the results after them. What would not fit is left
// out.
struct CsvRow {
  char text[2 * record_most_bytes + 4096] = {};
  std::size_t length = 0;
};

// Text added as it is.
void add_text(CsvRow& row, const char* text, std::size_t length);
void add_text(CsvRow& row, const char* text);

// A field as CSV writes it: in quotes, its quotes doubled, where it holds
// the separator, a quote or an end of line. Given its length, a field may
// hold any byte.
void add_field(CsvRow& row, const char* text, char separator);
void add_field(CsvRow& row, const char* text, std::size_t length, char separator);

}  // namespace mandrel
