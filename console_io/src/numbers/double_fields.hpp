// A double taken apart into its fields, and put together from them: the
// one place that knows the IEEE layout (1 sign bit, 11 exponent bits with a
// bias of 1023, 52 fraction bits and a hidden leading bit for every normal
// number).
//
// A finite double x other than 0 is significand * 2^exponent, with the
// significand below 2^53: the fraction bits with the hidden bit above them
// for a normal number (exponent = biased - 1075), and the fraction bits
// alone for a subnormal (exponent = -1074).
#pragma once

#include <cstdint>
#include <cstring>

namespace console_io::detail {

inline constexpr int double_fraction_bits = 52;
inline constexpr int lowest_double_exponent = -1074;  // of the smallest subnormal's one bit

inline constexpr int double_exponent_bias = 1023;

// A double's bits, and the double of bits.
inline std::uint64_t bits_of(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
inline double double_of_bits(std::uint64_t bits) {
  double x = 0;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// The bits of a positive normal double from its biased exponent (1 to
// 2046) and its significand with the hidden bit, 2^52 to 2^53: the hidden
// bit adds itself into the exponent field, so a significand rounded up to
// 2^53 makes the next binade's first double.
constexpr std::uint64_t positive_normal_bits(int biased, std::uint64_t significand) {
  return (static_cast<std::uint64_t>(biased - 1) << double_fraction_bits) + significand;
}

// |x| = significand * 2^exponent.
struct BinaryValue {
  std::uint64_t significand = 0;
  int exponent = 0;
};

// For a finite magnitude (its sign bit is ignored).
inline BinaryValue binary_of(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  constexpr std::uint64_t hidden = std::uint64_t{1} << double_fraction_bits;
  const auto biased = static_cast<int>((bits >> double_fraction_bits) & 0x7FFU);
  const std::uint64_t fraction = bits & (hidden - 1);
  if (biased == 0) {
    return BinaryValue{fraction, lowest_double_exponent};
  }
  return BinaryValue{fraction | hidden, biased - 1075};
}

// floor(log2 x) of a finite x > 0: the exponent of its leading one bit,
// the hidden bit's for a normal number.
inline int leading_bit_exponent(double x) {
  const BinaryValue v = binary_of(x);
  if ((v.significand >> double_fraction_bits) != 0) {
    return v.exponent + double_fraction_bits;
  }
  int exponent = v.exponent - 1;  // a subnormal: the highest of its fraction bits
  for (std::uint64_t significand = v.significand; significand != 0; significand >>= 1) {
    ++exponent;
  }
  return exponent;
}

// m * 2^e exactly, for a value that a double holds: m below 2^54 and e at
// least -1074, or infinity when it is beyond the double range.
double double_of(std::uint64_t m, int e);

}  // namespace console_io::detail
