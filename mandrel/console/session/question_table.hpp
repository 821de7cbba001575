// Which question each value of a run answers: the values the command line
// can give instead of asking, and the question of each in the run's units.
#pragma once

#include "engine/calculation.hpp"
#include "session/units.hpp"

namespace mandrel {

enum class Value {
  wire_type,
  wire_diameter,
  inside_diameter,
  outside_diameter,
  mean_diameter,
  mandrel_diameter,
  trial_diameter,
  measured_diameter,
  active_coils,  // a spring's own numbers, with --spring
  free_length,
  load,
  tolerance  // a length, or a share of the spring's diameter ("2%")
};
inline constexpr int value_count = static_cast<int>(Value::tolerance) + 1;

const Units& units_of(bool metric);

// The question a value answers: a trial's measured diameter is the one the
// run is about.
const Question& question_of(Value value, const Units& units, SpringDiameter diameter);

}  // namespace mandrel
