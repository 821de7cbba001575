// The rows a batch writes: the header with its result columns' names,
// and a row's results and note, in the separator and the decimal mark of
// the file read.
#pragma once

#include "modes/batch/batch_run.hpp"

namespace mandrel {

// The header's own fields, then the names of the result columns, the
// note's last; a byte-order mark before it where the input had one, and
// the input's line end after it. A carried column named as a result
// column is named "... (input)".
void add_header_row(CsvRow& out, const BatchRun& run, const CsvRecord& header);

// A row's result cells, empty where it has none (its note follows).
void add_results(CsvRow& out, const BatchRun& run, const Results& results);

// A row's text, at once; a write that fails keeps its cause for the word
// said of it at the end.
void write_row(const CsvRow& out);

}  // namespace mandrel
