// What a run tells springback by: the chart's ratio line for a wire type,
// or the springback model for a wire of a material, at the strain of its
// table (times --springback's factor) or of a trial.
#pragma once

#include "calculation.hpp"
#include "materials.hpp"
#include "springback_model.hpp"

namespace mandrel {

struct Springback {
  const Material* material = nullptr;  // null: the chart
  WireType wire_type = WireType::music_wire;
  RatioLine line{};     // the chart's
  MaterialWire wire{};  // the material's wire, with its table's strain
  double factor = 1;    // the strain used over the table's
  double strain = 0;    // the strain used
};

// A material's result comes with the range of tensile strength this far
// either side of its table's: the minimum strengths of a handbook are not
// one coil's, and the range shows what that does to the result.
inline constexpr double strength_either_side = 0.05;

Springback chart_springback(WireType wire_type);
Springback material_springback(const Material& material, double wire_diameter, bool in_millimetres, double factor = 1);
// The same wire at another strain: factor times the table's.
Springback with_factor(const Springback& springback, double factor);

// The mandrel for a spring given by any of its diameters: not a finite
// number where there is none.
Calculation mandrel_for(const Springback& springback, double wire_diameter, SpringDiameter diameter, double value);

// The spring a mandrel winds.
Winding spring_on(const Springback& springback, double wire_diameter, double mandrel_diameter);

// A spring as a run names it: how its springback is told, its wire and one
// of its diameters.
struct Spring {
  Springback springback;
  double wire_diameter;
  SpringDiameter diameter;
  double value;  // the diameter named
};

}  // namespace mandrel
