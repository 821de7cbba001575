#include "text/csv_fields.hpp"

#include <cstring>

namespace mandrel {

CsvSplit split_csv_line(char* line, char separator, char** fields, int most) {
  int count = 0;
  char* read = line;
  for (;;) {
    if (count == most) {
      return {count, CsvFault::too_many_fields};
    }
    char* write = read;
    fields[count++] = write;
    if (*read == '"') {
      ++read;
      for (;;) {
        if (*read == '\0') {
          return {count, CsvFault::open_quote};
        }
        if (*read == '"' && read[1] == '"') {
          *write++ = '"';
          read += 2;
        } else if (*read == '"') {
          ++read;
          break;
        } else {
          *write++ = *read++;
        }
      }
      if (*read != separator && *read != '\0') {
        return {count, CsvFault::text_after_quote};
      }
    } else {
      while (*read != separator && *read != '\0') {
        *write++ = *read++;
      }
    }
    const bool last = *read == '\0';
    *write = '\0';
    if (last) {
      return {count, CsvFault::none};
    }
    ++read;  // past the separator
  }
}

char* trimmed(char* field) {
  while (*field == ' ' || *field == '\t') {
    ++field;
  }
  std::size_t length = std::strlen(field);
  while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\t')) {
    field[--length] = '\0';
  }
  return field;
}

}  // namespace mandrel
