// Rounding to nearest, ties to even: the one rule by which every kept
// digit or bit of this library is rounded, whatever arithmetic holds it.
#pragma once

namespace console_io::detail {

// Whether the kept part goes up by one unit, given where the dropped rest
// lies against half a unit (beyond it, or exactly at it; anything nonzero
// dropped further down counts as beyond) and whether the kept part is odd.
constexpr bool rounds_up(bool beyond_half, bool exactly_half, bool kept_odd) {
  return beyond_half || (exactly_half && kept_odd);
}

}  // namespace console_io::detail
