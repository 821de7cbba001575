// The mandrel diameter for a spring: the wire types, the ratio line of
// each, and the calculation.
#pragma once

#include <cstdint>

namespace mandrel {

enum class WireType : std::int16_t { music_wire = 0, phosphor_bronze = 1 };

// The wire type an answer selects: 1 is phosphor bronze, every other whole
// number music wire.
constexpr WireType wire_type_of(std::int16_t answer) {
  return answer == static_cast<std::int16_t>(WireType::phosphor_bronze) ? WireType::phosphor_bronze
                                                                        : WireType::music_wire;
}

// A coiled spring opens up when it comes off the mandrel. The ratio of the
// mandrel's mean coil diameter (mandrel diameter plus wire diameter) to the
// spring's mean diameter falls linearly with the spring index, the spring's
// mean diameter over its wire diameter: ratio = intercept + slope * index.
struct RatioLine {
  double intercept;
  double slope;
};

// Music wire: 0.980364 - 0.012436 * index, 0.9048 at the defaults' index of
// 6.075.
// Phosphor bronze: a least-squares line through a published chart of that
// ratio against the spring index for phosphor bronze, read at indices 5 to
// 15. Springback in bending grows with the wire's yield strength over its
// Young's modulus; that is a little lower for spring-temper phosphor bronze
// than for music wire, and so is the slope.
constexpr RatioLine ratio_line(WireType wire_type) {
  switch (wire_type) {
    case WireType::phosphor_bronze:
      return {0.984909, -0.010973};
    case WireType::music_wire:
      break;
  }
  return {0.980364, -0.012436};
}

// The spring's diameters a run may be given: the inside diameter, or the
// outside or the mean one, which lie two wire diameters and one wire
// diameter above it.
enum class SpringDiameter { inside, outside, mean };
inline constexpr int spring_diameters = 3;

constexpr double wire_diameters_above_inside(SpringDiameter diameter) {
  switch (diameter) {
    case SpringDiameter::outside:
      return 2;
    case SpringDiameter::mean:
      return 1;
    case SpringDiameter::inside:
      break;
  }
  return 0;
}

// A spring's mean diameter and its inside diameter, from the diameter given.
constexpr double mean_diameter_of(SpringDiameter diameter, double value, double wire_diameter) {
  return diameter == SpringDiameter::mean      ? value
         : diameter == SpringDiameter::outside ? value - wire_diameter
                                               : value + wire_diameter;
}
constexpr double inside_diameter_of(SpringDiameter diameter, double value, double wire_diameter) {
  return value - wire_diameters_above_inside(diameter) * wire_diameter;
}

// The spring indices the ratio lines were read from a chart at; outside
// them the line is an extrapolation, and far outside it turns to nonsense.
inline constexpr double chart_lowest_index = 5;
inline constexpr double chart_highest_index = 15;

constexpr bool on_the_chart(double spring_index) {
  return spring_index >= chart_lowest_index && spring_index <= chart_highest_index;
}

// Results are given to three decimals, rounded from the exact binary value
// ("%.3f"): a diameter is a mandrel (or a spring has an inside) from
// "0.001" up, not "0.000" or "-0.000". The double nearest 0.0005 lies just
// above it: the diameters from that double up are shown as 0.001 or more,
// those below it as 0.000.
constexpr bool shows_positive(double diameter) {
  constexpr double least_shown = 0.0005;
  constexpr double largest = 1.7976931348623157e308;
  return diameter >= least_shown && diameter <= largest;
}

struct Calculation {
  double mean_diameter;
  double spring_index;
  double diameter_ratio;
  double mandrel_diameter;
};

// The mandrel diameter for a spring of the given wire type, wire diameter
// and inside diameter, in any one unit of length. Nothing is checked: a
// wire diameter of 0 gives a result that is not a finite number.
Calculation calculate(WireType wire_type, double wire_diameter, double inside_diameter);

// The same on a given line, for a spring given by its mean diameter (an
// outside or a mean diameter, or a trial's line).
Calculation calculate_for_mean(const RatioLine& line, double wire_diameter, double mean_diameter);

// For a spring given by any of its diameters: the inside diameter as
// calculate takes it, the others through the mean diameter.
Calculation calculate_for(WireType wire_type, double wire_diameter, SpringDiameter diameter, double value);

// The inverse: the spring a mandrel of this diameter winds with this wire.
// With a and b the line's intercept and slope, d the wire diameter and M
// the mandrel's, the spring's mean diameter D solves
//
//   (b/d) D^2 + a D - (M + d) = 0,
//
// and of its two roots the one where a larger mandrel winds a larger spring:
// the mandrel's coil, ratio * D, grows with D only below the index
// a / (-2b). That root, written so that no difference of near-equal
// numbers loses its digits, is D = 2 (M + d) / (a + sqrt(a^2 + 4 (b/d) (M + d))).
// No root (the square root of a negative) means that the mandrel is larger
// than any spring of the line winds on; found is then false.
struct Winding {
  bool found;
  double discriminant;  // a^2 + 4 (b/d) (M + d)
  double mean_diameter;
  double inside_diameter;
  double spring_index;
};
Winding spring_wound_on(WireType wire_type, double wire_diameter, double mandrel_diameter);
Winding spring_wound_on(const RatioLine& line, double wire_diameter, double mandrel_diameter);

// A trial winding's line. Springback grows with the spring index in
// proportion to the wire's yield strength over its modulus, which is what
// differs from one coil of wire to the next; the intercept, the ratio the
// line tends to at a tight index, stays the chart's. So the trial's one
// measured point fixes the slope: a mandrel of diameter T wound a spring of
// mean diameter D, the ratio (T + d) / D at the index D / d, and
//
//   slope = ((T + d) / D - intercept) / (D / d).
//
// A spring that came off as wanted gives back the chart's line, to
// rounding; one that came off larger springs back more, and steepens it.
RatioLine line_through_trial(WireType wire_type, double wire_diameter, double trial_mandrel_diameter,
                             double measured_mean_diameter);

}  // namespace mandrel
