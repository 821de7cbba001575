// The stock mandrels nearest a result: the multiples of a part of the unit
// (1/64 in, 0.1 mm) just below and just above it, and the spring each
// winds.
#pragma once

#include "springback.hpp"

namespace mandrel {

// The stock sizes around a mandrel, counted in parts of the unit: none for
// a result that is not positive (no mandrel) or beyond the 2^53 parts that
// can be counted one by one; none below a result under the smallest stock.
struct StockAround {
  bool listed = false;
  bool beyond_count = false;
  bool has_below = false;
  double below = 0;  // parts
  double above = 0;
};
StockAround stock_around(int parts_per_unit, double mandrel_diameter);

// A whole number of sixty-fourths as a machinist reads it: whole units
// and the rest in lowest terms (11/64, 1 3/8, 2).
inline constexpr int sixty_fourths = 64;
struct Fraction {
  double whole;
  int numerator;  // 0 for a whole number
  int denominator;
};
Fraction fraction_of_sixty_fourths(double parts);

// Whether a length is a whole number of sixty-fourths that is not itself
// a whole number: one a machinist writes as a fraction.
bool is_inch_fraction(double length);

// The spring a stock mandrel winds, in the diameter the spring is named
// by; not found when it winds none (no coil, or no inside to it).
struct Wound {
  bool found;
  double value;
};
Wound wound_on(const Spring& spring, double mandrel_diameter);

}  // namespace mandrel
