#include "table_rows.hpp"

#include <initializer_list>

namespace mandrel {

namespace {

// Wires far beyond any spring in any unit, whose steps would leave the
// powers of ten a double holds.
constexpr double table_smallest_wire = 1e-100;
constexpr double table_largest_wire = 1e100;
// Multiples are counted with this much room for the rounding of the
// bounds, so that 0.16 / 0.02 is 8, not 8.000000000000002.
constexpr double multiple_tolerance = 1e-9;

// Powers of ten exact up to 10^22, the only ones a table that fits can use.
double power_of_ten(int exponent) {
  double power = 1;
  for (int i = 0; i < exponent; ++i) {
    power *= 10;
  }
  return power;
}

// The whole numbers at or above and at or below a ratio of a few hundred
// at most: the rows are counted only for steps no smaller than a hundredth
// of the range.
long long whole_at_or_above(double ratio) {
  const auto whole = static_cast<long long>(ratio);
  return static_cast<double>(whole) < ratio ? whole + 1 : whole;
}
long long whole_at_or_below(double ratio) {
  const auto whole = static_cast<long long>(ratio);
  return static_cast<double>(whole) > ratio ? whole - 1 : whole;
}

Rows rows_between(double low, double high) {
  Rows rows{1, 0, 0, -1};
  while (power_of_ten(rows.exponent + 1) <= high) {
    ++rows.exponent;
  }
  while (power_of_ten(-rows.exponent) * high < 1) {
    --rows.exponent;
  }
  for (;; --rows.exponent) {
    for (const int mantissa : {5, 2, 1}) {
      rows.mantissa = mantissa;
      const double step = multiple(rows, 1);
      rows.first = whole_at_or_above(low / step - multiple_tolerance);
      rows.last = whole_at_or_below(high / step + multiple_tolerance);
      if (rows.last - rows.first + 1 >= table_least_rows) {
        return rows;
      }
    }
  }
}

}  // namespace

double multiple(const Rows& rows, long long n) {
  const double count = static_cast<double>(n * rows.mantissa);
  return rows.exponent >= 0 ? count * power_of_ten(rows.exponent) : count / power_of_ten(-rows.exponent);
}

int decimals_of(const Rows& rows) { return rows.exponent < 0 && -rows.exponent > 3 ? -rows.exponent : 3; }

Rows table_rows(SpringDiameter diameter, double wire_diameter) {
  const double above_inside = wire_diameters_above_inside(diameter);
  return rows_between((chart_lowest_index - 1 + above_inside) * wire_diameter,
                      (chart_highest_index - 1 + above_inside) * wire_diameter);
}

bool table_wire(double wire_diameter) {
  return wire_diameter >= table_smallest_wire && wire_diameter <= table_largest_wire;
}

}  // namespace mandrel
