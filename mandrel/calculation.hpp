#pragma once

namespace mandrel {

struct Calculation {
  double mean_diameter;
  double diameter_ratio;
  double mandrel_diameter;
};

// The mandrel diameter for a spring of the given wire type (0 music wire,
// 1 phosphor bronze), wire diameter and inside diameter, all in inches. Any
// wire type but 1 is music wire. Nothing is checked: a wire diameter of 0
// gives a result that is not a finite number.
Calculation calculate(int wire_type, double wire_diameter, double inside_diameter);

}  // namespace mandrel
