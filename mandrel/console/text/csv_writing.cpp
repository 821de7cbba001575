#include "text/csv_writing.hpp"

#include <cstring>
#include <initializer_list>

namespace mandrel {

void add_text(CsvRow& row, const char* text, std::size_t length) {
  if (row.length + length < sizeof row.text) {
    std::memcpy(row.text + row.length, text, length);
    row.length += length;
  }
}

void add_text(CsvRow& row, const char* text) { add_text(row, text, std::strlen(text)); }

namespace {

// The bytes that make a field need quotes, for each separator a batch
// writes with: a table, so that a field is looked over a byte a step.
struct Specials {
  bool of[256];
};

constexpr Specials specials_for(char separator) {
  Specials specials{};
  for (const char c : {separator, '"', '\n', '\r'}) {
    specials.of[static_cast<unsigned char>(c)] = true;
  }
  return specials;
}

constexpr Specials comma_specials = specials_for(',');
constexpr Specials semicolon_specials = specials_for(';');
constexpr Specials tab_specials = specials_for('\t');

const Specials& specials_of(char separator) {
  return separator == ';' ? semicolon_specials : separator == '\t' ? tab_specials : comma_specials;
}

}  // namespace

void add_field(CsvRow& row, const char* text, std::size_t length, char separator) {
  const Specials& specials = specials_of(separator);
  std::size_t plain = 0;
  while (plain < length && !specials.of[static_cast<unsigned char>(text[plain])]) {
    ++plain;
  }
  if (plain == length) {
    add_text(row, text, length);
    return;
  }
  add_text(row, "\"", 1);
  add_text(row, text, plain);
  for (std::size_t i = plain; i < length; ++i) {
    add_text(row, text + i, 1);
    if (text[i] == '"') {
      add_text(row, "\"", 1);
    }
  }
  add_text(row, "\"", 1);
}

void add_field(CsvRow& row, const char* text, char separator) {
  // Most fields need no quotes: found so in the one pass that finds their end.
  const Specials& specials = specials_of(separator);
  std::size_t plain = 0;
  while (text[plain] != '\0' && !specials.of[static_cast<unsigned char>(text[plain])]) {
    ++plain;
  }
  if (text[plain] == '\0') {
    add_text(row, text, plain);
    return;
  }
  add_field(row, text, plain + std::strlen(text + plain), separator);
}

}  // namespace mandrel
