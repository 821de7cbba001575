/*
 * Splits a CSV line, and strips blanks from a field, within the text's own bytes. Reading runs
 * ahead of writing as quotes drop out, so "b""c" becomes b"c where it stood. The field pointers
 * therefore last only as long as the line.
 */
#include "text/csv_fields.hpp"

#include <cstring>

namespace mandrel {

CsvSplit split_csv_line(char* line, char separator, char** fields, int most) {
  CsvSplit split;
  char* read = line;
  for (;;) {
    // Asked only after a separator: with most 2, "a,b" splits whole, while "a,b," stops here with
    // rest 4.
    if (split.count == most) {
      split.fault = CsvFault::too_many_fields;
      split.rest = static_cast<std::size_t>(read - line);
      return split;
    }
    char* write = read;
    fields[split.count++] = write;
    if (*read == '"') {
      ++read;
      for (;;) {
        if (*read == '\0') {
          split.fault = CsvFault::open_quote;
          return split;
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
        // Text after the closing quote: the line is faulty, and its
        // fields are still found, this one ending at the separator.
        split.fault = split.fault == CsvFault::none ? CsvFault::text_after_quote : split.fault;
      }
    }
    while (*read != separator && *read != '\0') {
      *write++ = *read++;
    }
    // Asked before the NUL is written, since in a field without quotes write equals read and the
    // NUL would hide the separator.
    const bool last = *read == '\0';
    *write = '\0';
    if (last) {
      return split;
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
