#include "calculation.hpp"

namespace mandrel {

Calculation calculate(WireType wire_type, double wire_diameter, double inside_diameter) {
  const RatioLine line = ratio_line(wire_type);
  Calculation c{};
  c.mean_diameter = inside_diameter + wire_diameter;
  c.spring_index = c.mean_diameter / wire_diameter;
  // The slope times the mean diameter, divided by the wire diameter, plus
  // the intercept: in this order, not through the index.
  c.diameter_ratio = line.intercept + (line.slope * c.mean_diameter) / wire_diameter;
  c.mandrel_diameter = c.diameter_ratio * c.mean_diameter - wire_diameter;
  return c;
}

}  // namespace mandrel
