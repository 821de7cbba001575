// Conversions of a double to the narrower slot types that C++ would leave
// undefined for some values; here every double has a defined result.
#pragma once

#include <cstdint>

namespace console_io::detail {

// The low 64 bits, in two's complement, of the value cut toward zero; the
// slot's width of low bits is then taken from them. Beyond +-2^63 these are
// still the low bits of the whole number the double holds (2^64 + 5 gives 5).
// Not-a-number and the infinities have no whole number and give 0.
std::uint64_t low_bits(double value);

// The nearest float, rounding to nearest even; a value beyond the float range
// gives the infinity of its sign, as an IEEE conversion would.
float nearest_float(double value);

}  // namespace console_io::detail
