#include "calculation.hpp"

#include <cmath>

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

Winding spring_wound_on(WireType wire_type, double wire_diameter, double mandrel_diameter) {
  const RatioLine line = ratio_line(wire_type);
  const double coil = mandrel_diameter + wire_diameter;  // M + d
  const double discriminant = line.intercept * line.intercept + 4 * (line.slope / wire_diameter) * coil;
  if (!(discriminant >= 0) || !std::isfinite(discriminant)) {
    return {false, 0, 0, 0};
  }
  Winding winding{};
  winding.found = true;
  winding.mean_diameter = 2 * coil / (line.intercept + std::sqrt(discriminant));
  winding.inside_diameter = winding.mean_diameter - wire_diameter;
  winding.spring_index = winding.mean_diameter / wire_diameter;
  return winding;
}

}  // namespace mandrel
