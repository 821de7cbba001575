// The stock mandrels as the shop names them, and the lines that list the
// two nearest a result with the spring each winds.
#pragma once

#include "engine/spring_outcome.hpp"
#include "session/session.hpp"

namespace mandrel {

// A stock size as the shop names it: "11/64 in", "1 1/8 in", "2 in", or
// "4.4 mm".
struct StockName {
  char text[48];
};
StockName stock_name(const Units& units, double parts);

// A value of whole sixty-fourths of an inch as a machinist writes it,
// "1/16", "1 3/8": false for one that is not (or is a whole number).
bool inch_fraction(double length, char (&text)[48]);

// "Stock mandrel below: 11/64 in (0.172 in) winds 0.193 in" and the line
// above: the largest size not above the result and the next. The spring is
// named by the diameter the run was asked for. Nothing for a result that
// is no mandrel; a note for one beyond the sizes counted.
void write_stock_sizes(const Session& session, const Spring& spring, const StockSizes& stock);

}  // namespace mandrel
