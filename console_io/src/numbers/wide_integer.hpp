// The one 128-bit unsigned arithmetic of the library, and its one
// division: a 128-bit number by a 64-bit one.
//
// GCC and Clang have a native 128-bit type and use it, unless the build
// asks for the portable one (CONSOLE_IO_PORTABLE_WIDE), as CI does to run
// every test with it too; other compilers (MSVC) always use the portable
// one. Both go through the same functions, so the code that uses them is
// written once.
#pragma once

#include <cassert>
#include <cstdint>

namespace console_io::detail {

// (high * 2^64 + low) / divisor and its remainder, for high < divisor: one
// instruction on x86-64; elsewhere, and in the build that asks for the
// portable arithmetic (CONSOLE_IO_PORTABLE_WIDE), by long division in
// 32-bit digits, the divisor shifted until its top bit is set so that each
// estimated quotient digit is at most two too large (Knuth's algorithm D).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(CONSOLE_IO_PORTABLE_WIDE)
inline std::uint64_t divide_two_words(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                      std::uint64_t& remainder) {
  std::uint64_t quotient = 0;
  __asm__("divq %[divisor]" : "=a"(quotient), "=d"(remainder) : [divisor] "rm"(divisor), "a"(low), "d"(high));
  return quotient;
}
#else
inline std::uint64_t divide_two_words(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                      std::uint64_t& remainder) {
  assert(high < divisor);
  constexpr std::uint64_t base = std::uint64_t{1} << 32;
  constexpr std::uint64_t digit_mask = base - 1;
  int shift = 0;
  while ((divisor << shift) >> 63 == 0) {
    ++shift;
  }
  const std::uint64_t v = divisor << shift;
  const std::uint64_t v_high = v >> 32;
  const std::uint64_t v_low = v & digit_mask;
  const std::uint64_t u_top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
  const std::uint64_t u_rest = low << shift;
  const std::uint64_t u_digits[2] = {u_rest >> 32, u_rest & digit_mask};
  std::uint64_t partial = u_top;  // the running remainder, two digits wide
  std::uint64_t quotient = 0;
  for (const std::uint64_t u_digit : u_digits) {
    std::uint64_t q = partial / v_high;
    std::uint64_t r = partial - q * v_high;
    while (q >= base || q * v_low > (r << 32) + u_digit) {
      --q;
      r += v_high;
      if (r >= base) {
        break;
      }
    }
    partial = (partial << 32) + u_digit - q * v;
    quotient = (quotient << 32) | q;
  }
  remainder = partial >> shift;
  return quotient;
}
#endif

// An unsigned integer of 128 bits in two halves, with only the operations
// the fixed-point decimals need.
struct PortableWide {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(CONSOLE_IO_PORTABLE_WIDE)
__extension__ using NativeWide = unsigned __int128;

inline NativeWide wide_product(std::uint64_t a, std::uint64_t b, NativeWide /*type*/) {
  return static_cast<NativeWide>(a) * b;
}
inline NativeWide shifted_right(NativeWide x, int s) { return x >> s; }
inline NativeWide low_part(NativeWide x, int s) { return s == 0 ? 0 : x & ((static_cast<NativeWide>(1) << s) - 1); }
inline bool is_zero(NativeWide x) { return x == 0; }
inline bool bit(NativeWide x, int i) { return ((x >> i) & 1U) != 0; }
inline NativeWide plus_one(NativeWide x) { return x + 1; }
inline NativeWide power_of_two_minus(int s, NativeWide x) { return (static_cast<NativeWide>(1) << s) - x; }
inline NativeWide times_ten(NativeWide x) { return x * 10; }
inline NativeWide bits_in(NativeWide x, NativeWide mask) { return x & mask; }
inline bool less(NativeWide a, NativeWide b) { return a < b; }
inline bool equal(NativeWide a, NativeWide b) { return a == b; }
inline NativeWide power_of_two(int i, NativeWide /*type*/) { return static_cast<NativeWide>(1) << i; }
inline std::uint64_t high_word(NativeWide x) { return static_cast<std::uint64_t>(x >> 64); }
inline std::uint64_t low_word(NativeWide x) { return static_cast<std::uint64_t>(x); }
inline NativeWide from_word(std::uint64_t word, NativeWide /*type*/) { return word; }
inline NativeWide from_halves(std::uint64_t high, std::uint64_t low, NativeWide /*type*/) {
  return (static_cast<NativeWide>(high) << 64) | low;
}
using FastWide = NativeWide;
#else
inline PortableWide wide_product(std::uint64_t a, std::uint64_t b, PortableWide /*type*/) {
  const std::uint64_t a_low = a & 0xFFFFFFFFU;
  const std::uint64_t a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFFU;
  const std::uint64_t b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFFU) + (low_high & 0xFFFFFFFFU);
  return PortableWide{a_high * b_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
                      (middle << 32) | (low_low & 0xFFFFFFFFU)};
}

inline PortableWide shifted_right(PortableWide x, int s) {
  if (s == 0) {
    return x;
  }
  if (s >= 64) {
    return PortableWide{0, x.high >> (s - 64)};
  }
  return PortableWide{x.high >> s, (x.low >> s) | (x.high << (64 - s))};
}

// x mod 2^s.
inline PortableWide low_part(PortableWide x, int s) {
  if (s >= 64) {
    return PortableWide{s == 64 ? 0 : x.high & ((std::uint64_t{1} << (s - 64)) - 1), x.low};
  }
  return PortableWide{0, s == 0 ? 0 : x.low & ((std::uint64_t{1} << s) - 1)};
}

inline bool is_zero(PortableWide x) { return x.high == 0 && x.low == 0; }

inline bool bit(PortableWide x, int i) { return ((i >= 64 ? x.high >> (i - 64) : x.low >> i) & 1U) != 0; }

inline PortableWide plus_one(PortableWide x) {
  return PortableWide{x.low == ~std::uint64_t{0} ? x.high + 1 : x.high, x.low + 1};
}

// 2^s - x, for 0 < x < 2^s, s < 128.
inline PortableWide power_of_two_minus(int s, PortableWide x) {
  PortableWide power{};
  if (s >= 64) {
    power.high = std::uint64_t{1} << (s - 64);
  } else {
    power.low = std::uint64_t{1} << s;
  }
  const std::uint64_t borrow = power.low < x.low ? 1 : 0;
  return PortableWide{power.high - x.high - borrow, power.low - x.low};
}

inline PortableWide times_ten(PortableWide x) {
  const PortableWide eight{(x.high << 3) | (x.low >> 61), x.low << 3};
  const PortableWide two{(x.high << 1) | (x.low >> 63), x.low << 1};
  const std::uint64_t low = eight.low + two.low;
  return PortableWide{eight.high + two.high + (low < eight.low ? 1 : 0), low};
}

inline PortableWide bits_in(PortableWide x, PortableWide mask) {
  return PortableWide{x.high & mask.high, x.low & mask.low};
}
inline bool less(PortableWide a, PortableWide b) { return a.high < b.high || (a.high == b.high && a.low < b.low); }
inline bool equal(PortableWide a, PortableWide b) { return a.high == b.high && a.low == b.low; }

// 2^i, for i < 128.
inline PortableWide power_of_two(int i, PortableWide /*type*/) {
  return i >= 64 ? PortableWide{std::uint64_t{1} << (i - 64), 0} : PortableWide{0, std::uint64_t{1} << i};
}

inline std::uint64_t high_word(PortableWide x) { return x.high; }
inline std::uint64_t low_word(PortableWide x) { return x.low; }
inline PortableWide from_word(std::uint64_t word, PortableWide /*type*/) { return PortableWide{0, word}; }
inline PortableWide from_halves(std::uint64_t high, std::uint64_t low, PortableWide /*type*/) {
  return PortableWide{high, low};
}

using FastWide = PortableWide;
#endif

// x / divisor in place, for a divisor that is not 0; returns the remainder.
// A 128-bit division would call the compiler's runtime library (libgcc),
// which the program does not need otherwise: two divisions of two words by
// one do it.
template <typename Wide>
std::uint64_t divide_by_word(Wide& x, std::uint64_t divisor) {
  std::uint64_t remainder = 0;
  const std::uint64_t high = divide_two_words(0, high_word(x), divisor, remainder);
  const std::uint64_t low = divide_two_words(remainder, low_word(x), divisor, remainder);
  x = from_halves(high, low, x);
  return remainder;
}

}  // namespace console_io::detail
