#include "spring_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "text_case.hpp"

namespace mandrel {

namespace {

constexpr double pi = 3.14159265358979323846;

// The end constant of a spring between flat parallel plates.
constexpr double plates_end_constant = 0.5;

// The pitch that gives the free length: L0 = p Na + 2d (closed and
// ground), p Na + 3d (closed), p (Na + 1) (plain and ground), p Na + d
// (plain).
double pitch_of(SpringEnds ends, double wire, double active_coils, double free_length) {
  switch (ends) {
    case SpringEnds::closed:
      return (free_length - 3 * wire) / active_coils;
    case SpringEnds::plain_ground:
      return free_length / (active_coils + 1);
    case SpringEnds::plain:
      return (free_length - wire) / active_coils;
    case SpringEnds::closed_ground:
      break;
  }
  return (free_length - 2 * wire) / active_coils;
}

// tau = K_B 8 F D / (pi d^3): the torsional stress of the force F, with
// Bergstrasser's factor for the wire's curvature and the direct shear.
double stress_of(double force, const SpringShape& shape, double bergstrasser) {
  return bergstrasser * 8 * force * shape.mean / (pi * shape.wire * shape.wire * shape.wire);
}

bool all_finite(const SpringNumbers& n) {
  const double values[] = {n.rate,        n.total_coils,   n.solid_height, n.pitch,          n.turns_to_wind,
                           n.wire_length, n.bergstrasser,  n.solid_force,  n.solid_stress,   n.solid_share,
                           n.deflection,  n.loaded_length, n.load_stress,  n.buckling_length};
  // The iterator form: the C++ library for WebAssembly has no ranges algorithms.
  return std::all_of(std::begin(values), std::end(values), [](double value) { return std::isfinite(value); });
}

// Under a load: the deflection F / k and what is left of the free length,
// unless it would close the spring past solid.
void take_load(const SpringShape& shape, SpringNumbers& n) {
  if (!shape.has_load) {
    return;
  }
  n.deflection = shape.load / n.rate;
  n.load_past_solid = n.deflection > shape.free_length - n.solid_height;
  if (n.load_past_solid) {
    n.deflection = 0;
    return;
  }
  n.loaded_length = shape.free_length - n.deflection;
  n.load_stress = stress_of(shape.load, shape, n.bergstrasser);
}

}  // namespace

bool spring_ends_named(const char* name, SpringEnds& ends) {
  struct Named {
    const char* name;
    SpringEnds ends;
  };
  constexpr Named names[] = {{"closed-ground", SpringEnds::closed_ground},
                             {"closed", SpringEnds::closed},
                             {"plain-ground", SpringEnds::plain_ground},
                             {"plain", SpringEnds::plain}};
  for (const Named& named : names) {
    if (same_text_any_case(name, named.name)) {
      ends = named.ends;
      return true;
    }
  }
  return false;
}

double total_coils_of(SpringEnds ends, double active_coils) {
  switch (ends) {
    case SpringEnds::plain_ground:
      return active_coils + 1;
    case SpringEnds::plain:
      return active_coils;
    case SpringEnds::closed_ground:
    case SpringEnds::closed:
      break;
  }
  return active_coils + 2;
}

double solid_height_of(SpringEnds ends, double wire, double active_coils) {
  const double total = total_coils_of(ends, active_coils);
  const bool ground = ends == SpringEnds::closed_ground || ends == SpringEnds::plain_ground;
  return ground ? wire * total : wire * (total + 1);
}

SpringOutcome spring_numbers(const SpringShape& shape, const SpringWire& wire, double mandrel_diameter) {
  SpringOutcome outcome;
  if (!(shape.active_coils >= 1)) {
    outcome.fault = SpringFault::too_few_coils;
    return outcome;
  }
  SpringNumbers& n = outcome.numbers;
  const double d = shape.wire;
  const double mean = shape.mean;
  n.spring_index = mean / d;
  n.total_coils = total_coils_of(shape.ends, shape.active_coils);
  n.solid_height = solid_height_of(shape.ends, d, shape.active_coils);
  if (!(shape.free_length > n.solid_height)) {
    outcome.fault = SpringFault::free_length_at_solid;
    return outcome;
  }
  if (shape.has_load && !(shape.load >= 0)) {
    outcome.fault = SpringFault::negative_load;
    return outcome;
  }
  n.rate = wire.shear_modulus * d * d * d * d / (8 * mean * mean * mean * shape.active_coils);
  n.pitch = pitch_of(shape.ends, d, shape.active_coils, shape.free_length);
  // The wire's length does not change as the coil springs back: wound at
  // Dw it takes Nt D / Dw turns, free at D it makes Nt.
  n.turns_to_wind = n.total_coils * mean / (mandrel_diameter + d);
  n.wire_length = pi * mean * n.total_coils;
  n.bergstrasser = (4 * n.spring_index + 2) / (4 * n.spring_index - 3);
  n.solid_force = n.rate * (shape.free_length - n.solid_height);
  n.solid_stress = stress_of(n.solid_force, shape, n.bergstrasser);
  n.solid_share = n.solid_stress / wire.strength;
  n.over_allowable = wire.allowable_share > 0 && n.solid_share > wire.allowable_share;
  take_load(shape, n);
  // Stable below L0 = (pi D / alpha) sqrt(2 (E - G) / (2 G + E)).
  n.buckling_length = pi * mean / plates_end_constant *
                      std::sqrt(2 * (wire.modulus - wire.shear_modulus) / (2 * wire.shear_modulus + wire.modulus));
  n.buckles = !(shape.free_length < n.buckling_length);
  if (!all_finite(n)) {
    outcome.fault = SpringFault::not_finite;
  }
  return outcome;
}

}  // namespace mandrel
