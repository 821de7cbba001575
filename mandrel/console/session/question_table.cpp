/*
 * Finds a run's units and the question for each value. The references returned are to constants
 * that last as long as the program, so an Answered may keep one.
 */
#include "session/question_table.hpp"

namespace mandrel {

const Units& units_of(bool metric) { return metric ? millimetres : inches; }

const Question& question_of(Value value, const Units& units, SpringDiameter diameter) {
  switch (value) {
    case Value::wire_type:
      return wire_type_question;
    // Leaves the switch for the return at its end; with no default label, a compiler can warn of a
    // value not handled.
    case Value::wire_diameter:
      break;
    case Value::inside_diameter:
      // The index relies on the tables listing their diameters in SpringDiameter's order.
      return units.spring_diameter[static_cast<int>(SpringDiameter::inside)];
    case Value::outside_diameter:
      return units.spring_diameter[static_cast<int>(SpringDiameter::outside)];
    case Value::mean_diameter:
      return units.spring_diameter[static_cast<int>(SpringDiameter::mean)];
    case Value::mandrel_diameter:
      return units.mandrel_diameter;
    case Value::trial_diameter:
      return units.trial_diameter;
    case Value::measured_diameter:
      return units.measured_diameter[static_cast<int>(diameter)];
    case Value::active_coils:
      return active_coils_question;
    case Value::free_length:
      return units.free_length;
    case Value::load:
      return units.load;
    case Value::tolerance:
      return units.tolerance;
  }
  return units.wire_diameter;
}

}  // namespace mandrel
