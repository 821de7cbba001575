// What the engine says of a spring, as reasons a front end puts in its
// own words: why there is no result, and what goes with one.
#pragma once

#include <cstdint>

namespace mandrel {

enum class Reason : std::uint8_t {
  none,
  // No mandrel for the spring.
  zero_wire,             // a wire diameter of 0
  model_needs_positive,  // the model's wire or spring is not above 0
  beyond_range,          // a result that is not a finite number
  // No spring on the mandrel.
  zero_wire_winds_nothing,  // a wire diameter of 0
  spring_beyond_range,      // a spring that is not a finite number
  mandrel_too_large,        // larger than any spring of the chart's line winds on
  only_flexes,              // on a mandrel this large the wire only flexes
  model_needs_a_coil,       // the model's wire or coil is not above 0
  winds_no_spring,          // the spring has no inside
  // Said of a result.
  off_the_chart,          // the chart's line extrapolated past its indices
  strength_extrapolated,  // the wire lies outside its material's bands
  not_positive,           // the mandrel is 0 or less: it winds nothing
  stock_beyond_count,     // the mandrel is beyond the stock sizes counted
  // No trial correction.
  trial_not_larger,  // the measured spring is not above the trial mandrel
  trial_ratio_off,   // the trial's line puts the ratio outside 0 to 1
  trial_far_off,     // the trial is too far from the table to mean a correction
  trial_beyond_range,
};

// The reasons said of one result: a set, each at most once.
struct Reasons {
  std::uint32_t bits = 0;
  void add(Reason reason) { bits |= 1U << static_cast<unsigned>(reason); }
  [[nodiscard]] bool has(Reason reason) const { return (bits & (1U << static_cast<unsigned>(reason))) != 0; }
};

}  // namespace mandrel
