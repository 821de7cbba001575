// The stock mandrels nearest a result: the multiples of 1/64 in, or of
// 0.1 mm, just below and just above it, each with the spring it winds.
#pragma once

#include "calculation.hpp"
#include "questions.hpp"
#include "springback.hpp"

namespace mandrel {

// The stock sizes around a mandrel, in parts of the unit (sixty-fourths of
// an inch, tenths of a millimetre): none for a result that is not positive
// (no mandrel) or beyond the 2^53 parts that can be counted one by one;
// none below a result under the smallest stock.
struct StockAround {
  bool listed = false;
  bool beyond_count = false;
  bool has_below = false;
  double below = 0;  // parts
  double above = 0;
};
StockAround stock_around(const Units& units, double mandrel_diameter);

// A stock size as the shop names it: "11/64 in", "1 1/8 in", "2 in", or
// "4.4 mm".
struct StockName {
  char text[48];
};
StockName stock_name(const Units& units, double parts);

// A value of whole sixty-fourths of an inch as a machinist writes it,
// "1/16", "1 3/8": false for one that is not (or is a whole number).
bool inch_fraction(double length, char (&text)[48]);

// The spring a stock mandrel winds, in the diameter the run names; not
// found when it winds none.
struct Wound {
  bool found;
  double value;
};
Wound wound_on(const Spring& spring, double mandrel_diameter);

// "Stock mandrel below: 11/64 in (0.172 in) winds 0.193 in" and the line
// above: the largest size not above the result and the next. The spring is
// named by the diameter the run was asked for. Nothing for a result that
// is no mandrel; a note for one beyond the sizes counted.
void write_stock_sizes(Session& session, const Spring& spring, double mandrel_diameter);

}  // namespace mandrel
