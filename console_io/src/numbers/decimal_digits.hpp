// The one writer of decimal digits: for integers, exponents, fixed-point
// digits and the chunks of exact digits alike. Two digits a step from a
// table of the hundred pairs, and the count of digits from the bit length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numbers/powers_of_ten.hpp"

namespace console_io::detail {

// "00" to "99": two digits a division.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The number of bits of n above its leading zeros; n is not 0. (The
// library builds as C++17 too, which has no std::bit_width.)
inline int bit_length(std::uint64_t n) {
#if defined(__GNUC__) || defined(__clang__)
  return 64 - __builtin_clzll(n);
#else
  int length = 0;
  for (; n != 0; n >>= 1) {
    ++length;
  }
  return length;
#endif
}

// The number of decimal digits of n, one for 0. From the bit length b,
// floor(b * log10(2)) (1233 / 4096 is log10(2) to within 2e-5, close enough
// for every b to 64) is the count or one less; one comparison settles it.
inline std::size_t digit_count(std::uint64_t n) {
  if (n == 0) {
    return 1;
  }
  const auto low = static_cast<std::size_t>((static_cast<unsigned>(bit_length(n)) * 1233U) >> 12U);
  return low + (n >= integer_powers_of_ten.of[low] ? 1 : 0);
}

// The last count digits (at most eight) of part, ending at end.
inline void write_last_digits_of_part(std::uint32_t part, std::size_t count, char* end) {
  for (; count >= 2; count -= 2) {
    const std::size_t pair = 2 * static_cast<std::size_t>(part % 100);
    part /= 100;
    *--end = digit_pairs[pair + 1];
    *--end = digit_pairs[pair];
  }
  if (count == 1) {
    *--end = static_cast<char>('0' + part % 10);
  }
}

// All eight digits of part < 10^8, leading zeros included, from out on.
// t = part * ceil(2^57 / 10^6) is part / 10^6 in fixed point with 57
// bits after the point, a little above it: the two digits above the point
// are the first pair, and the rest times 100 brings up the next. The
// excess, below part < 2^27 at first and 10^6 times that after three
// steps, never reaches the next multiple of 2^57 / 10^6 that would change
// a digit: every part below 10^8 has been checked.
// Kept out of line, so that the usual short number does not carry its code.
#if defined(__GNUC__) || defined(__clang__)
[[gnu::noinline]]
#endif
inline void
write_eight_digits(std::uint32_t part, char* out) {
  constexpr int fraction_bits = 57;
  constexpr std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
  constexpr std::uint64_t scale = ((std::uint64_t{1} << fraction_bits) + 999999) / 1000000;
  std::uint64_t t = part * scale;
  const auto next_pair = [&t](char* at) {
    std::memcpy(at, digit_pairs + 2 * static_cast<std::size_t>(t >> fraction_bits), 2);  // one two-byte move
    t = (t & fraction_mask) * 100;
  };
  next_pair(out);
  next_pair(out + 2);
  next_pair(out + 4);
  next_pair(out + 6);
}

// The last count digits of n, leading zeros included, ending at end: eight
// digits at a time in 32-bit arithmetic, which is cheaper than 64-bit.
inline void write_last_digits(std::uint64_t n, std::size_t count, char* end) {
  constexpr std::uint32_t ten_to_8 = 100000000U;
  for (; count > 8; count -= 8, end -= 8) {
    write_eight_digits(static_cast<std::uint32_t>(n % ten_to_8), end - 8);
    n /= ten_to_8;
  }
  write_last_digits_of_part(static_cast<std::uint32_t>(n < ten_to_8 ? n : n % ten_to_8), count, end);
}

// The digits of n ending at end; returns where they begin.
inline char* write_digits_ending_at(std::uint64_t n, char* end) {
  const std::size_t count = digit_count(n);
  write_last_digits(n, count, end);
  return end - count;
}

}  // namespace console_io::detail
