#include "stock_sizes.hpp"

#include <cmath>
#include <cstdio>

#include "constants.hpp"
#include "result_lines.hpp"

namespace mandrel {

namespace {

// A multiple of 1/64 in as a machinist writes it, the fraction reduced:
// "11/64 in", "3/16 in", "1 1/8 in", "2 in".
void write_inch_fraction(double sixty_fourths, int parts) {
  const double whole = std::floor(sixty_fourths / parts);
  int numerator = static_cast<int>(sixty_fourths - whole * parts);  // 0 to parts - 1
  int denominator = parts;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  if (whole != 0) {
    std::printf("%.0f", whole);
  }
  if (whole != 0 && numerator != 0) {
    std::fputc(' ', stdout);
  }
  if (numerator != 0) {
    std::printf("%d/%d", numerator, denominator);
  }
  std::fputs(" in", stdout);
}

// What a stock mandrel winds, in the diameter the run was asked for.
void write_wound(const Spring& spring, double mandrel_diameter, const char* symbol) {
  const Winding winding = spring_on(spring.springback, spring.wire_diameter, mandrel_diameter);
  if (!winding.found || !shows_positive(printed(winding.inside_diameter))) {
    std::fputs(" winds no spring\n", stdout);
    return;
  }
  const double value = winding.inside_diameter + wire_diameters_above_inside(spring.diameter) * spring.wire_diameter;
  static constexpr const char* diameter_words[spring_diameters] = {"", " outside", " mean"};
  std::printf(" winds %.3f %s%s\n", value, symbol, diameter_words[static_cast<int>(spring.diameter)]);
}

void write_stock_size(const char* which, double parts, const Units& units, const Spring& spring) {
  const double size = parts / units.stock_parts;
  std::fputs("Stock mandrel", stdout);
  std::fputs(which, stdout);
  std::fputs(": ", stdout);
  if (units.stock_as_fractions) {
    write_inch_fraction(parts, units.stock_parts);
    std::printf(" (%.3f %s)", size, units.symbol);
  } else {
    std::printf("%.1f %s", size, units.symbol);
  }
  write_wound(spring, size, units.symbol);
}

}  // namespace

void write_stock_sizes(Session& session, const Spring& spring, double mandrel_diameter) {
  const Units& units = session.units;
  const int parts = units.stock_parts;
  // Past 2^53 parts the multiples are no longer whole numbers a double
  // holds one by one, and no stock is so large: nothing to list.
  constexpr double most_parts = 9007199254740992.0;
  // A result that is not positive is no mandrel (its note says so).
  if (!shows_positive(printed(mandrel_diameter))) {
    return;
  }
  if (!(mandrel_diameter * parts < most_parts)) {
    std::fputs(stock_beyond_count, stderr);
    return;
  }
  // Sixty-fourths are exact in binary; tenths are not, so the multiple
  // below is the largest whose own value is not above the result.
  double below = std::floor(mandrel_diameter * parts);
  if (below / parts > mandrel_diameter) {
    below -= 1;
  } else if ((below + 1) / parts <= mandrel_diameter) {
    below += 1;
  }
  // No stock mandrel is 0 or less: a result there has the smallest above it.
  if (below > 0) {
    write_stock_size(" below", below, units, spring);
  }
  write_stock_size(" above", below + 1 > 1 ? below + 1 : 1, units, spring);
}

}  // namespace mandrel
