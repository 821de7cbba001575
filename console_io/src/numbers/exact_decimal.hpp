// A double's exact decimal digits, and those digits rounded to a place.
#pragma once

#include <cstdint>

namespace console_io::detail {

// value = digits * 10^last_place, the digits as characters from the first
// and the last of them not 0; no digits for 0.
struct ExactDecimal {
  // The smallest subnormal has 767 significant digits.
  static constexpr int most_digits = 800;

  char digits[most_digits];  // NOLINT(cppcoreguidelines-pro-type-member-init): count says how many are set
  int count = 0;
  int last_place = 0;

  [[nodiscard]] int first_place() const { return last_place + count - 1; }

  [[nodiscard]] char digit_at(int place) const {
    return place < last_place || place > first_place() ? '0' : digits[first_place() - place];
  }
};

// The exact digits of a finite magnitude.
void exact_decimal(double magnitude, ExactDecimal& decimal);

// Keeps the places down to `place`, the rest rounded to nearest, ties to
// even (a rounding that carries makes a new first digit).
void round_to(ExactDecimal& decimal, int place);

// A finite magnitude rounded to `significant` digits (1 to 19), ties to
// even, as digits * 10^exponent with digits of exactly that many digits
// (0 and 0 for a zero).
struct RoundedDecimal {
  std::uint64_t digits = 0;
  int exponent = 0;
};
RoundedDecimal rounded_to_significant(double magnitude, int significant);

}  // namespace console_io::detail
