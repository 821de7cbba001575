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

// 1 - c^2, without the loss of digits of 1 - c * c near c = 1.
double one_less_square(double c) { return (1 - c) * (1 + c); }

CoreIntegrals core_integrals(double c) {
  const double root = std::sqrt(one_less_square(c));
  return {(c / 8) * (2 * c * c - 1) * root + arcsine(c) / 8, one_less_square(c) * root / 3};
}

// 1 - phi(beta) near beta = 1, where it vanishes as w^5 with w = sqrt(1 -
// beta^2) and the difference from 1 would lose its digits. With asin(beta)
// = pi/2 - asin(w) and beta = sqrt(1 - w^2), 1 - phi = (2/pi) (asin(w) - w
// sqrt(1 - w^2) - (2/3) w^3 sqrt(1 - w^2)), whose series in w has the
// coefficients a(n) - b(n) - (2/3) b(n - 1) of w^(2n + 1), with a(n) those
// of asin and b(n) those of sqrt(1 - x) at x = w^2: the first two are 0,
// the third 8/15, and each term is below 4^-n of the third for w <= 1/2.
constexpr int unsprung_terms = 32;
struct UnsprungCoefficients {
  double of[unsprung_terms];
};
constexpr UnsprungCoefficients unsprung_coefficients() {
  UnsprungCoefficients coefficients{};
  double arcsine_product = 1;   // (1 3 ... (2n-1)) / (2 4 ... 2n)
  double root_coefficient = 1;  // b(n)
  double previous_root = 0;     // b(n - 1)
  for (int n = 0; n < unsprung_terms; ++n) {
    coefficients.of[n] = arcsine_product / (2 * n + 1) - root_coefficient - 2 * previous_root / 3;
    arcsine_product *= (2.0 * n + 1) / (2.0 * n + 2);
    previous_root = root_coefficient;
    root_coefficient *= (n + 1 - 1.5) / (n + 1);
  }
  return coefficients;
}
constexpr UnsprungCoefficients unsprung_series_coefficients = unsprung_coefficients();
static_assert(unsprung_series_coefficients.of[0] == 0 && unsprung_series_coefficients.of[1] == 0);

double unsprung_near_one(double w) {
  const double w2 = w * w;
  double sum = 0;
  for (int n = unsprung_terms - 1; n >= 2; --n) {
    sum = unsprung_series_coefficients.of[n] + w2 * sum;
  }
  return (2 / pi) * sum * w2 * w2 * w;
}

// The slope of 1 - phi(beta): -3 K I2 = -K (1 - beta^2)^1.5.
double unsprung_slope(double beta) {
  const double w2 = one_less_square(beta);
  return -unbending_factor * w2 * std::sqrt(w2);
}

bool usable(double value) { return value > 0 && std::isfinite(value); }

// The beta where rise * beta - (1 - phi(beta)) = target, for rise >= 0:
// a function that rises and is concave, from a start below its root.
double rising_root(double rise, double target, double beta) {
  for (int step = 0; step < most_steps; ++step) {
    const double value = rise * beta - unsprung_fraction(beta) - target;
    const double slope = rise - unsprung_slope(beta);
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

double unsprung_fraction(double beta) {
  constexpr double series_from = 0.5;  // w at or below it
  const double w = std::sqrt(one_less_square(beta));
  return w <= series_from ? unsprung_near_one(w) : 1 - springback_fraction(beta);
}

ModelWinding coil_for_spring(double strain, double wire_diameter, double mean_diameter) {
  ModelWinding winding;
  const double rise = wire_diameter / (strain * mean_diameter);  // d / (s D)
  if (!usable(strain) || !usable(wire_diameter) || !usable(mean_diameter) || !usable(rise)) {
    return winding;
  }
  // Dw / D = 1 - phi(beta) and beta = s Dw / d: rise * beta - (1 -
  // phi(beta)) = 0. As phi(beta) <= K beta, the root is no lower than
  // 1 / (rise + K).
  winding.beta = rising_root(rise, 0, 1 / (rise + unbending_factor));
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
  winding.mean_diameter = coil_diameter / unsprung_fraction(winding.beta);
  winding.coils = std::isfinite(winding.mean_diameter);
  return winding;
}

double strain_of_winding(double wire_diameter, double coil_diameter, double mean_diameter) {
  if (!usable(wire_diameter) || !usable(coil_diameter) || !usable(mean_diameter) || !(mean_diameter > coil_diameter)) {
    return not_a_number;
  }
  // 1 - phi(beta) = Dw / D, from below: phi(beta) <= K beta.
  const double unsprung = coil_diameter / mean_diameter;
  const double beta = rising_root(0, -unsprung, (1 - unsprung) / unbending_factor);
  return beta * wire_diameter / coil_diameter;
}

}  // namespace mandrel
