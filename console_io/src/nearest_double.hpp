// The double nearest a short decimal, from 126 bits of its power of ten.
#pragma once

#include <cstdint>

namespace console_io::detail {

// The double nearest digits * 10^exponent (digits from 1 to 10^19 - 1),
// when the power of ten's 126 bits settle it: false when the product lies
// so near a halfway point between two doubles that only the exact ratio
// can tell which side it falls on.
bool nearest_double_of_short(std::uint64_t digits, std::int64_t exponent, double& value);

}  // namespace console_io::detail
