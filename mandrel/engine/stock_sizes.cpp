#include "stock_sizes.hpp"

#include <cmath>

namespace mandrel {

namespace {

// Past 2^53 parts the multiples are no longer whole numbers a double
// holds one by one, and no stock is so large.
constexpr double most_parts = 9007199254740992.0;

}  // namespace

StockAround stock_around(int parts_per_unit, double mandrel_diameter) {
  StockAround stock;
  const int parts = parts_per_unit;
  // A result that is not positive is no mandrel (its note says so).
  if (!shows_positive(mandrel_diameter)) {
    return stock;
  }
  if (!(mandrel_diameter * parts < most_parts)) {
    stock.beyond_count = true;
    return stock;
  }
  // Sixty-fourths are exact in binary; tenths are not, so the multiple
  // below is the largest whose own value is not above the result.
  double below = std::floor(mandrel_diameter * parts);
  if (below / parts > mandrel_diameter) {
    below -= 1;
  } else if ((below + 1) / parts <= mandrel_diameter) {
    below += 1;
  }
  stock.listed = true;
  // No stock mandrel is 0 or less: a result there has the smallest above it.
  stock.has_below = below > 0;
  stock.below = below;
  stock.above = below + 1 > 1 ? below + 1 : 1;
  return stock;
}

Fraction fraction_of_sixty_fourths(double parts) {
  const double whole = std::floor(parts / sixty_fourths);
  int numerator = static_cast<int>(parts - whole * sixty_fourths);  // 0 to 63
  int denominator = sixty_fourths;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  return {whole, numerator, denominator};
}

bool is_inch_fraction(double length) {
  const double parts = length * sixty_fourths;
  return parts > 0 && parts < most_parts && parts == std::floor(parts) &&
         std::floor(parts / sixty_fourths) * sixty_fourths != parts;
}

Wound wound_on(const Spring& spring, double mandrel_diameter) {
  const Winding winding = spring_on(spring.springback, spring.wire_diameter, mandrel_diameter);
  if (!winding.found || !shows_positive(winding.inside_diameter)) {
    return {false, 0};
  }
  return {true, winding.inside_diameter + wire_diameters_above_inside(spring.diameter) * spring.wire_diameter};
}

}  // namespace mandrel
