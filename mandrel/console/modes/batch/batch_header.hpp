// A batch's header: which of its columns are read, in which units, and
// what a header that cannot describe springs is refused with.
#pragma once

#include "modes/batch/batch_run.hpp"

namespace mandrel {

// Reads the header into the run's columns; false, said, for a header
// without the columns a spring needs, or with columns that disagree with
// each other or with the command line.
bool read_header(BatchRun& run, CsvRecord& header);

}  // namespace mandrel
