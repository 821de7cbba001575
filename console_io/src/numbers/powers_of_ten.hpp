// The exact powers of ten, in one table: 10^0 to 10^19 as 64-bit integers,
// every one a 64-bit unsigned integer holds, and the same as doubles up to
// 10^22, the last that a double holds exactly (10^22 = 5^22 * 2^22, and
// 5^22 < 2^53).
#pragma once

#include <cstdint>

namespace console_io::detail {

inline constexpr int largest_integer_power_of_ten = 19;
inline constexpr int largest_exact_double_power_of_ten = 22;

struct IntegerPowersOfTen {
  std::uint64_t of[largest_integer_power_of_ten + 1];
};

constexpr IntegerPowersOfTen make_integer_powers_of_ten() {
  IntegerPowersOfTen powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers.of) {
    entry = power;
    power *= 10;  // wraps once past the last entry, which is not kept
  }
  return powers;
}

inline constexpr IntegerPowersOfTen integer_powers_of_ten = make_integer_powers_of_ten();

// The doubles, from the integers: exact as conversions up to 10^19, and as
// products of exact factors whose exact product a double holds beyond.
struct DoublePowersOfTen {
  double of[largest_exact_double_power_of_ten + 1];
};

constexpr DoublePowersOfTen make_double_powers_of_ten() {
  DoublePowersOfTen powers{};
  for (int k = 0; k <= largest_exact_double_power_of_ten; ++k) {
    powers.of[k] = k <= largest_integer_power_of_ten
                       ? static_cast<double>(integer_powers_of_ten.of[k])
                       : static_cast<double>(integer_powers_of_ten.of[largest_integer_power_of_ten]) *
                             static_cast<double>(integer_powers_of_ten.of[k - largest_integer_power_of_ten]);
  }
  return powers;
}

inline constexpr DoublePowersOfTen exact_double_powers_of_ten = make_double_powers_of_ten();

static_assert(integer_powers_of_ten.of[largest_integer_power_of_ten] == 10000000000000000000U);
static_assert(exact_double_powers_of_ten.of[largest_exact_double_power_of_ten] == 1e22);

}  // namespace console_io::detail
