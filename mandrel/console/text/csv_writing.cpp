#include "text/csv_writing.hpp"

#include <cstring>

namespace mandrel {

void add_text(CsvRow& row, const char* text, std::size_t length) {
  if (row.length + length < sizeof row.text) {
    std::memcpy(row.text + row.length, text, length);
    row.length += length;
  }
}

void add_text(CsvRow& row, const char* text) { add_text(row, text, std::strlen(text)); }

void add_field(CsvRow& row, const char* text, std::size_t length, char separator) {
  bool special = false;
  for (std::size_t i = 0; i < length && !special; ++i) {
    const char c = text[i];
    special = c == separator || c == '"' || c == '\n' || c == '\r';
  }
  if (!special) {
    add_text(row, text, length);
    return;
  }
  add_text(row, "\"", 1);
  for (std::size_t i = 0; i < length; ++i) {
    add_text(row, text + i, 1);
    if (text[i] == '"') {
      add_text(row, "\"", 1);
    }
  }
  add_text(row, "\"", 1);
}

void add_field(CsvRow& row, const char* text, char separator) { add_field(row, text, std::strlen(text), separator); }

}  // namespace mandrel
