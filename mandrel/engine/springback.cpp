/*
 * Answers both directions, spring to mandrel and mandrel to spring, by one of two methods: the
 * chart's straight line when material is null, the bending model at a strain otherwise. The
 * builders fill a Springback for one method, and mandrel_for and spring_on branch on that same
 * null test.
 */
#include "springback.hpp"

#include <limits>

namespace mandrel {

Springback chart_springback(WireType wire_type) {
  Springback springback;
  springback.wire_type = wire_type;
  springback.line = ratio_line(wire_type);
  return springback;
}

Springback material_springback(const Material& material, double wire_diameter, bool in_millimetres, double factor) {
  Springback springback;
  // Only the address is kept, so the material must outlive this Springback and its copies.
  springback.material = &material;
  springback.wire = wire_of(material, wire_diameter, in_millimetres);
  return with_factor(springback, factor);
}

Springback with_factor(const Springback& springback, double factor) {
  Springback other = springback;
  other.factor = factor;
  // Scales the table's strain, not the current one, so factors do not compound: 2 and then 3 gives
  // 3 times the table's.
  other.strain = factor * springback.wire.strain;
  return other;
}

Calculation mandrel_for(const Springback& springback, double wire_diameter, SpringDiameter diameter, double value) {
  if (springback.material == nullptr) {
    return calculate_for_mean(springback.line, wire_diameter, mean_diameter_of(diameter, value, wire_diameter));
  }
  Calculation c{};
  c.mean_diameter = mean_diameter_of(diameter, value, wire_diameter);
  c.spring_index = c.mean_diameter / wire_diameter;
  const ModelWinding winding = coil_for_spring(springback.strain, wire_diameter, c.mean_diameter);
  c.diameter_ratio = winding.coil_diameter / c.mean_diameter;
  // On unusable input the coil diameter stays 0, and plain subtraction would give minus the wire
  // diameter, a finite number.
  c.mandrel_diameter = winding.coils ? winding.coil_diameter - wire_diameter : std::numeric_limits<double>::quiet_NaN();
  return c;
}

Winding spring_on(const Springback& springback, double wire_diameter, double mandrel_diameter) {
  if (springback.material == nullptr) {
    return spring_wound_on(springback.line, wire_diameter, mandrel_diameter);
  }
  // The model measures a coil at the wire's axis: a mandrel of 8 with wire of 1 is a coil of 9.
  const ModelWinding model = spring_for_coil(springback.strain, wire_diameter, mandrel_diameter + wire_diameter);
  Winding winding{};
  winding.found = model.coils;
  if (model.coils) {
    winding.mean_diameter = model.mean_diameter;
    winding.inside_diameter = model.mean_diameter - wire_diameter;
    winding.spring_index = model.mean_diameter / wire_diameter;
  }
  return winding;
}

}  // namespace mandrel
