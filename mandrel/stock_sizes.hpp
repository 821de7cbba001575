// The stock mandrels nearest a result: the multiples of 1/64 in, or of
// 0.1 mm, just below and just above it, each with the spring it winds.
#pragma once

#include "calculation.hpp"
#include "questions.hpp"
#include "springback.hpp"

namespace mandrel {

// "Stock mandrel below: 11/64 in (0.172 in) winds 0.193 in" and the line
// above: the largest size not above the result and the next. The spring is
// named by the diameter the run was asked for.
void write_stock_sizes(Session& session, const Spring& spring, double mandrel_diameter);

}  // namespace mandrel
