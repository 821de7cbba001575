/*
 * Carries a spring to its mandrel and a mandrel back to its spring, both along one straight line
 * of ratio against index. The forward entry points reduce whichever diameter they are given to the
 * mean and meet in calculate_for_mean; the inverse solves the same relation as a quadratic. A line
 * fitted to a trial can take the place of the wire type's own in either direction. No state is
 * kept between calls.
 */
#include "calculation.hpp"

#include <cmath>

namespace mandrel {

Calculation calculate(WireType wire_type, double wire_diameter, double inside_diameter) {
  return calculate_for_mean(ratio_line(wire_type), wire_diameter, inside_diameter + wire_diameter);
}

Calculation calculate_for(WireType wire_type, double wire_diameter, SpringDiameter diameter, double value) {
  if (diameter == SpringDiameter::inside) {
    return calculate(wire_type, wire_diameter, value);
  }
  return calculate_for_mean(ratio_line(wire_type), wire_diameter, mean_diameter_of(diameter, value, wire_diameter));
}

Calculation calculate_for_mean(const RatioLine& line, double wire_diameter, double mean_diameter) {
  Calculation c{};
  c.mean_diameter = mean_diameter;
  c.spring_index = c.mean_diameter / wire_diameter;
  // The slope times the mean diameter, divided by the wire diameter, plus
  // the intercept: in this order, not through the index.
  c.diameter_ratio = line.intercept + (line.slope * c.mean_diameter) / wire_diameter;
  // Ratio times mean is the coil's mean diameter while still on the mandrel; one wire diameter
  // less is the mandrel. Wire 0.04 and mean 0.243 give index 6.075, ratio 0.9048 and mandrel
  // 0.180.
  c.mandrel_diameter = c.diameter_ratio * c.mean_diameter - wire_diameter;
  return c;
}

Winding spring_wound_on(WireType wire_type, double wire_diameter, double mandrel_diameter) {
  return spring_wound_on(ratio_line(wire_type), wire_diameter, mandrel_diameter);
}

Winding spring_wound_on(const RatioLine& line, double wire_diameter, double mandrel_diameter) {
  const double coil = mandrel_diameter + wire_diameter;  // M + d
  const double discriminant = line.intercept * line.intercept + 4 * (line.slope / wire_diameter) * coil;
  Winding winding{};
  winding.discriminant = discriminant;
  // Written as a negated comparison so that not a number is turned away too. The discriminant is
  // already stored, so a caller can tell a negative one from one that is not finite.
  if (!(discriminant >= 0) || !std::isfinite(discriminant)) {
    return winding;
  }
  winding.found = true;
  // Mandrel 0.18 with music wire 0.04: coil 0.22, discriminant 0.6875, mean 0.2432, inside 0.2032.
  winding.mean_diameter = 2 * coil / (line.intercept + std::sqrt(discriminant));
  winding.inside_diameter = winding.mean_diameter - wire_diameter;
  winding.spring_index = winding.mean_diameter / wire_diameter;
  return winding;
}

RatioLine line_through_trial(WireType wire_type, double wire_diameter, double trial_mandrel_diameter,
                             double measured_mean_diameter) {
  const double intercept = ratio_line(wire_type).intercept;
  // Both divisors must be nonzero, as nothing is checked here. Mandrel 0.18, wire 0.04 and a
  // measured mean of 0.25 give ratio 0.88 at index 6.25; for music wire the slope becomes
  // -0.01606, steeper than -0.012436.
  const double measured_ratio = (trial_mandrel_diameter + wire_diameter) / measured_mean_diameter;
  const double measured_index = measured_mean_diameter / wire_diameter;
  return {intercept, (measured_ratio - intercept) / measured_index};
}

}  // namespace mandrel
