// A table's rows for a wire: round spring diameters over the chart's
// spring indices 5 to 15, a step of the 1-2-5 series apart.
#pragma once

#include "calculation.hpp"

namespace mandrel {

// The rows: the multiples first to last of a step of the 1-2-5 series,
// m x 10^e, chosen as the largest that gives at least table_least_rows
// rows between the chart's lowest and highest index.
struct Rows {
  int mantissa;  // 1, 2 or 5
  int exponent;
  long long first;
  long long last;
};

inline constexpr int table_least_rows = 11;
// A step gives at most 2.5 times the rows of the next larger one.
inline constexpr int table_most_rows = 5 * table_least_rows / 2 + 2;
// The rows for a wire, the spring named by this diameter.
Rows table_rows(SpringDiameter diameter, double wire_diameter);

// m x 10^e, and n of them, rounded once.
double multiple(const Rows& rows, long long n);

// The decimals a row's diameter is written with: three, or as many as its
// step needs.
int decimals_of(const Rows& rows);

// Whether a wire has a table: one far beyond any spring in any unit, whose
// steps would leave the powers of ten a double holds, has none.
bool table_wire(double wire_diameter);

}  // namespace mandrel
