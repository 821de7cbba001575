// A batch's rows: each record's cells read as the dialogue reads its
// answers, the spring worked out, and the row written with its results
// and what the dialogue would have said of it.
#pragma once

#include "modes/batch/batch_run.hpp"

namespace mandrel {

// One row: its fields, its results and its notes, written. Returns
// whether it gave a result.
bool work_out_row(const BatchRun& run, const CsvRecord& record, BatchBuffers& out);

}  // namespace mandrel
