#include "stock_sizes.hpp"

#include <cmath>
#include <cstdio>

#include "constants.hpp"
#include "note_lines.hpp"
#include "result_lines.hpp"

namespace mandrel {

namespace {

constexpr int sixty_fourths = 64;
// Past 2^53 parts the multiples are no longer whole numbers a double
// holds one by one, and no stock is so large.
constexpr double most_parts = 9007199254740992.0;

// Whole and sixty-fourths reduced: "11/64", "3/16", "1 1/8", "2".
void write_fraction(char (&text)[48], double parts) {
  const double whole = std::floor(parts / sixty_fourths);
  int numerator = static_cast<int>(parts - whole * sixty_fourths);  // 0 to 63
  int denominator = sixty_fourths;
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  if (numerator == 0) {
    std::snprintf(text, sizeof text, "%.0f", whole);
  } else if (whole == 0) {
    std::snprintf(text, sizeof text, "%d/%d", numerator, denominator);
  } else {
    std::snprintf(text, sizeof text, "%.0f %d/%d", whole, numerator, denominator);
  }
}

void write_stock_size(const char* which, double parts, const Units& units, const Spring& spring) {
  const double size = parts / units.stock_parts;
  std::fputs("Stock mandrel", stdout);
  std::fputs(which, stdout);
  std::fputs(": ", stdout);
  std::fputs(stock_name(units, parts).text, stdout);
  if (units.stock_as_fractions) {
    std::printf(" (%.3f %s)", size, units.symbol);
  }
  const Wound wound = wound_on(spring, size);
  if (!wound.found) {
    std::fputs(" winds no spring\n", stdout);
    return;
  }
  static constexpr char diameter_words[spring_diameters][10] = {"", " outside", " mean"};
  std::printf(" winds %.3f %s%s\n", wound.value, units.symbol, diameter_words[static_cast<int>(spring.diameter)]);
}

}  // namespace

StockAround stock_around(const Units& units, double mandrel_diameter) {
  StockAround stock;
  const int parts = units.stock_parts;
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

StockName stock_name(const Units& units, double parts) {
  StockName name{};
  if (units.stock_as_fractions) {
    char fraction[48];
    write_fraction(fraction, parts);
    std::snprintf(name.text, sizeof name.text, "%.40s %s", fraction, units.symbol);
  } else {
    std::snprintf(name.text, sizeof name.text, "%.1f %s", parts / units.stock_parts, units.symbol);
  }
  return name;
}

bool inch_fraction(double length, char (&text)[48]) {
  const double parts = length * sixty_fourths;
  if (!(parts > 0 && parts < most_parts) || parts != std::floor(parts) ||
      std::floor(parts / sixty_fourths) * sixty_fourths == parts) {
    return false;
  }
  write_fraction(text, parts);
  return true;
}

Wound wound_on(const Spring& spring, double mandrel_diameter) {
  const Winding winding = spring_on(spring.springback, spring.wire_diameter, mandrel_diameter);
  if (!winding.found || !shows_positive(winding.inside_diameter)) {
    return {false, 0};
  }
  return {true, winding.inside_diameter + wire_diameters_above_inside(spring.diameter) * spring.wire_diameter};
}

void write_stock_sizes(Session& session, const Spring& spring, double mandrel_diameter) {
  const Units& units = session.units;
  const StockAround stock = stock_around(units, mandrel_diameter);
  if (stock.beyond_count) {
    say(stock_beyond_count);
  }
  if (!stock.listed) {
    return;
  }
  if (stock.has_below) {
    write_stock_size(" below", stock.below, units, spring);
  }
  write_stock_size(" above", stock.above, units, spring);
}

}  // namespace mandrel
