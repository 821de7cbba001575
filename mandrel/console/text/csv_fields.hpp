// A line of CSV split into its fields, after RFC 4180: fields apart by the
// separator, a field in double quotes holding separators and quotes
// written twice ("a ""b"", c"); blanks around a field are the field's own.
#pragma once

namespace mandrel {

// Why a line does not split: a quoted field still open at its end (a
// record that goes on on the next line), text after a closing quote, or
// more fields than the caller takes.
enum class CsvFault { none, open_quote, text_after_quote, too_many_fields };

struct CsvSplit {
  int count = 0;
  CsvFault fault = CsvFault::none;
};

// Splits line in place, each field terminated where it ends, its quotes
// taken off; fields[i] points at the i-th. Returns the number of fields
// and, for a line that does not split, why (the line is then garbled).
CsvSplit split_csv_line(char* line, char separator, char** fields, int most);

// A field without the blanks (spaces and tabs) around it, which are not
// the field's to a reader: ended in place, and where it now begins.
char* trimmed(char* field);

}  // namespace mandrel
