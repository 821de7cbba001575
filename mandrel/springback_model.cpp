#include "springback_model.hpp"

#include <cmath>
#include <limits>

#include "elementary_functions.hpp"

namespace mandrel {

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
// Newton's steps to the root from below: a handful where the spring is
// near the coil, more where the root lies close to beta = 1, where the
// slope vanishes and each step gains only a fraction.
constexpr int most_steps = 400;

struct CoreIntegrals {
  double i1;
  double i2;
};

CoreIntegrals core_integrals(double c) {
  const double root = std::sqrt(1 - c * c);
  return {(c / 8) * (2 * c * c - 1) * root + arcsine(c) / 8, (1 - c * c) * root / 3};
}

bool usable(double value) { return value > 0 && std::isfinite(value); }

// The beta where rise * beta + phi(beta) = target, for rise >= 0 and a
// target from 0 to 1 + rise, from a start below it.
double rising_root(double rise, double target, double beta) {
  for (int step = 0; step < most_steps; ++step) {
    const CoreIntegrals core = core_integrals(beta);
    const double value = rise * beta + 3 * unbending_factor * (core.i1 + beta * core.i2) - target;
    const double slope = rise + 3 * unbending_factor * core.i2;
    const double next = beta - value / slope;
    if (!(next > beta) || next >= 1) {
      break;
    }
    beta = next;
  }
  return beta;
}

}  // namespace

double moment_fraction(double beta) {
  if (beta == 0) {
    return 1;
  }
  const CoreIntegrals core = core_integrals(beta);
  return 3 * (core.i1 / beta + core.i2);
}

double springback_fraction(double beta) {
  const CoreIntegrals core = core_integrals(beta);
  return 3 * unbending_factor * (core.i1 + beta * core.i2);
}

ModelWinding coil_for_spring(double strain, double wire_diameter, double mean_diameter) {
  ModelWinding winding;
  const double rise = wire_diameter / (strain * mean_diameter);  // d / (s D)
  if (!usable(strain) || !usable(wire_diameter) || !usable(mean_diameter) || !usable(rise)) {
    return winding;
  }
  // Dw / D = 1 - phi(beta) and beta = s Dw / d: rise * beta + phi(beta) =
  // 1. As phi(beta) <= K beta, the root is no lower than 1 / (rise + K).
  winding.beta = rising_root(rise, 1, 1 / (rise + unbending_factor));
  winding.coil_diameter = winding.beta * wire_diameter / strain;
  winding.mean_diameter = mean_diameter;
  winding.coils = std::isfinite(winding.coil_diameter);
  return winding;
}

ModelWinding spring_for_coil(double strain, double wire_diameter, double coil_diameter) {
  ModelWinding winding;
  if (!usable(strain) || !usable(wire_diameter) || !usable(coil_diameter)) {
    return winding;
  }
  winding.beta = strain * coil_diameter / wire_diameter;
  winding.coil_diameter = coil_diameter;
  if (!(winding.beta < 1)) {
    return winding;
  }
  winding.mean_diameter = coil_diameter / (1 - springback_fraction(winding.beta));
  winding.coils = std::isfinite(winding.mean_diameter);
  return winding;
}

double strain_of_winding(double wire_diameter, double coil_diameter, double mean_diameter) {
  if (!usable(wire_diameter) || !usable(coil_diameter) || !usable(mean_diameter) ||
      !(mean_diameter > coil_diameter)) {
    return not_a_number;
  }
  // phi(beta) = 1 - Dw / D, from below: phi(beta) <= K beta.
  const double target = 1 - coil_diameter / mean_diameter;
  const double beta = rising_root(0, target, target / unbending_factor);
  return beta * wire_diameter / coil_diameter;
}

}  // namespace mandrel
