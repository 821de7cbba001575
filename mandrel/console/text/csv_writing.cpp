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

void add_field(CsvRow& row, const char* text, char separator) {
  const char specials[] = {separator, '"', '\n', '\r', '\0'};
  if (std::strpbrk(text, specials) == nullptr) {
    add_text(row, text);
    return;
  }
  add_text(row, "\"", 1);
  for (const char* c = text; *c != '\0'; ++c) {
    add_text(row, c, *c == '"' ? 0 : 1);
    if (*c == '"') {
      add_text(row, "\"\"", 2);
    }
  }
  add_text(row, "\"", 1);
}

}  // namespace mandrel
