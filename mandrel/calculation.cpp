#include "calculation.hpp"

#include "constants.hpp"

namespace mandrel {

Calculation calculate(int wire_type, double wire_diameter, double inside_diameter) {
  const int row = wire_type == phosphor_bronze ? phosphor_bronze : music_wire;
  Calculation c{};
  c.mean_diameter = inside_diameter + wire_diameter;
  c.diameter_ratio = ratio_intercept[row] + (ratio_slope[row] * c.mean_diameter) / wire_diameter;
  c.mandrel_diameter = c.diameter_ratio * c.mean_diameter - wire_diameter;
  return c;
}

}  // namespace mandrel
