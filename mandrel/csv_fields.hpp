// A line of CSV split into its fields, after RFC 4180: fields apart by the
// separator, a field in double quotes holding separators and quotes
// written twice ("a ""b"", c"); blanks around a field are the field's own.
#pragma once

namespace mandrel {

// Splits line in place, each field terminated where it ends, its quotes
// taken off; fields[i] points at the i-th. Returns the number of fields,
// or -1 when a quoted field is not closed on the line or text follows its
// closing quote, or there are more than most.
int split_csv_line(char* line, char separator, char** fields, int most);

}  // namespace mandrel
