/*
 * Looks up by field what a batch row needs: the question behind a column, and the row's own text
 * in it.
 */
#include "modes/batch/batch_run.hpp"

namespace mandrel {

const Question& question_of_field(const BatchRun& run, Field field) {
  switch (field) {
    case Field::inside:
    case Field::outside:
    case Field::mean:
      return run.units.spring_diameter[static_cast<int>(spring_diameter_of(field))];
    case Field::mandrel:
      return run.units.mandrel_diameter;
    default:
      break;
  }
  return run.units.wire_diameter;
}

// A column with index -1 and a record too short to reach its column both give empty text.
const char* cell_of(const BatchRun& run, const CsvRecord& record, Field field) {
  const int i = run.columns.of[static_cast<int>(field)];
  return i >= 0 && i < record.count ? record.fields[i] : "";
}

}  // namespace mandrel
