#include "stock_sizes.hpp"

#include <cmath>
#include <cstdio>

#include "constants.hpp"
#include "result_lines.hpp"

namespace mandrel {

namespace {

// A multiple of 1/64 in as a machinist writes it, the fraction reduced:
// "11/64 in", "3/16 in", "1 1/8 in", "2 in".
void write_inch_fraction(double sixty_fourths) {
  const double whole = std::floor(sixty_fourths / stock_parts_of_an_inch);
  int numerator = static_cast<int>(sixty_fourths - whole * stock_parts_of_an_inch);  // 0 to 63
  int denominator = stock_parts_of_an_inch;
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
  const Winding winding = spring_wound_on(spring.wire_type, spring.wire_diameter, mandrel_diameter);
  if (!winding.found || !shows_positive(printed(winding.inside_diameter))) {
    std::fputs(" winds no spring\n", stdout);
    return;
  }
  const double value = winding.inside_diameter + wire_diameters_above_inside(spring.diameter) * spring.wire_diameter;
  static constexpr const char* diameter_words[spring_diameters] = {"", " outside", " mean"};
  std::printf(" winds %.3f %s%s\n", value, symbol, diameter_words[static_cast<int>(spring.diameter)]);
}

void write_stock_size(const char* which, double parts, bool in_inches, const Spring& spring) {
  const double size = parts / (in_inches ? stock_parts_of_an_inch : stock_parts_of_a_millimetre);
  std::fputs("Stock mandrel", stdout);
  std::fputs(which, stdout);
  std::fputs(": ", stdout);
  if (in_inches) {
    write_inch_fraction(parts);
    std::printf(" (%.3f in)", size);
    write_wound(spring, size, "in");
  } else {
    std::printf("%.1f mm", size);
    write_wound(spring, size, "mm");
  }
}

}  // namespace

void write_stock_sizes(Session& session, const Spring& spring, double mandrel_diameter) {
  const bool in_inches = &session.units == &inches;
  const int parts = in_inches ? stock_parts_of_an_inch : stock_parts_of_a_millimetre;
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
    write_stock_size(" below", below, in_inches, spring);
  }
  write_stock_size(" above", below + 1 > 1 ? below + 1 : 1, in_inches, spring);
}

}  // namespace mandrel
