// Many springs in one run: a CSV of springs in, a CSV of results out, a
// row at a time, in constant memory.
#pragma once

#include "engine/materials.hpp"
#include "session/run_options.hpp"

namespace mandrel {

// Reads the springs from standard input (or --input's file) and writes one
// row for each to standard output: the row's own fields, then the result
// in full, the spring index, the stock and strength columns asked for, and
// a note of what the dialogue would have said of it. Returns 0 when every
// row gave a result, 1 when some did not (counted on standard error) or
// output was lost, 2 for a header without the columns a spring needs or
// an input that cannot be read.
int run_batch(const CommandLine& line, const GivenValues& given, const ShopMaterials* shop);

// Whether a batch's rows come from standard input: no --input, or "-".
bool batch_reads_standard_input(const CommandLine& line);

}  // namespace mandrel
