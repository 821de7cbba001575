// A line of CSV split into its fields, after RFC 4180: fields apart by the
// separator, a field in double quotes holding separators and quotes
// written twice ("a ""b"", c"); blanks around a field are the field's own.
#pragma once

#include <cstddef>

namespace mandrel {

// Why a line does not split cleanly: a quoted field still open at its end
// (a record that goes on on the next line), text after a closing quote,
// more fields than the caller takes, or a NUL byte (which no field of
// text holds; the record reader finds it).
enum class CsvFault { none, open_quote, text_after_quote, too_many_fields, nul_byte };

struct CsvSplit {
  int count = 0;
  CsvFault fault = CsvFault::none;
  std::size_t rest = 0;  // with too many fields: where the first not split begins
};

// Splits line in place, each field terminated where it ends, its quotes
// taken off; fields[i] points at the i-th, which begins where it began in
// the line, so that the line's copy shows each field as it was written.
// Past text after a closing quote the fields are still found. Returns the
// number of fields and, for a line that does not split cleanly, why; with
// too many, where the rest begins.
CsvSplit split_csv_line(char* line, char separator, char** fields, int most);

// A field without the blanks (spaces and tabs) around it, which are not
// the field's to a reader: ended in place, and where it now begins.
char* trimmed(char* field);

}  // namespace mandrel
