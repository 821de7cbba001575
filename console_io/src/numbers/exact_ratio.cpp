// The float or double nearest to P / Q for whole numbers P and Q.
//
// When both are exact in the precision (at most 2^53 for a double, 2^24
// for a float) one IEEE division is the correctly rounded quotient. For a
// float the division is made in double and then rounded to float: a double
// has more than twice a float's 24 bits and two more, and for a quotient of
// two floats that second rounding never differs from the first.
//
// Otherwise the quotient is found in whole numbers: with s chosen so that
//
//   2^63 <= q = floor(P * 2^s / Q) < 2^64,
//
// the value is (q + r / Q) * 2^-s with a remainder 0 <= r < Q. Rounding q
// to the precision's 53 or 24 bits (fewer below the smallest normal value,
// where the last place is fixed at 2^-1074 or 2^-149) drops its low bits;
// they and r != 0, which says that the exact value lies above q, decide
// the rounding to nearest even. The quotient's bits come from restoring
// long division, one compare and subtract a bit.
#include "numbers/exact_ratio.hpp"

#include "numbers/double_fields.hpp"
#include "numbers/rounding.hpp"
#include "numbers/wide_integer.hpp"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>

namespace console_io::detail {

BigInteger::BigInteger(std::uint64_t value) {
  limbs_[0] = static_cast<std::uint32_t>(value);
  limbs_[1] = static_cast<std::uint32_t>(value >> 32);
  used_ = 2;
  trim();
}

void BigInteger::trim() {
  while (used_ > 0 && limbs_[used_ - 1] == 0) {
    --used_;
  }
}

void BigInteger::multiply_add(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::size_t i = 0; i < used_; ++i) {
    const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    assert(used_ < capacity);
    if (used_ < capacity) {
      limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }
  }
  trim();
}

void BigInteger::multiply_by_power_of_ten(int exponent) {
  constexpr std::uint32_t billion = 1000000000;
  for (; exponent >= 9; exponent -= 9) {
    multiply_add(billion, 0);
  }
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) {
    rest *= 10;
  }
  multiply_add(rest, 0);
}

void BigInteger::multiply(const BigInteger& factor) {
  std::uint32_t product[capacity] = {};
  const std::size_t used = std::min(capacity, used_ + factor.used_);
  assert(used_ + factor.used_ <= capacity);
  for (std::size_t i = 0; i < used_; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < factor.used_ && i + j < used; ++j) {
      const std::uint64_t sum = std::uint64_t{limbs_[i]} * factor.limbs_[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    if (i + factor.used_ < used) {
      product[i + factor.used_] = static_cast<std::uint32_t>(carry);
    }
  }
  std::memcpy(limbs_, product, sizeof product);
  used_ = used;
  trim();
}

void BigInteger::add(const BigInteger& addend) {
  const std::size_t longer = std::max(used_, addend.used_);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < longer; ++i) {
    const std::uint64_t sum =
        std::uint64_t{i < used_ ? limbs_[i] : 0U} + (i < addend.used_ ? addend.limbs_[i] : 0U) + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  used_ = longer;
  if (carry != 0) {
    assert(used_ < capacity);
    if (used_ < capacity) {
      limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }
  }
}

void BigInteger::shift_left(int bits) {
  if (used_ == 0 || bits == 0) {
    return;
  }
  const auto limbs = static_cast<std::size_t>(bits / 32);
  const int rest = bits % 32;
  std::size_t used = used_ + limbs + 1;
  assert(used <= capacity);
  used = std::min(used, capacity);
  for (std::size_t i = used; i-- > 0;) {
    const std::size_t from = i - limbs;
    std::uint64_t value = 0;
    if (i >= limbs && from < used_) {
      value = std::uint64_t{limbs_[from]} << rest;
    }
    if (rest != 0 && i >= limbs + 1 && from - 1 < used_) {
      value |= limbs_[from - 1] >> (32 - rest);
    }
    limbs_[i] = static_cast<std::uint32_t>(value);
  }
  used_ = used;
  trim();
}

void BigInteger::shift_right_one() {
  for (std::size_t i = 0; i < used_; ++i) {
    const std::uint32_t next = i + 1 < used_ ? limbs_[i + 1] : 0;
    limbs_[i] = (limbs_[i] >> 1) | (next << 31);
  }
  trim();
}

void BigInteger::subtract(const BigInteger& smaller) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < used_; ++i) {
    std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < smaller.used_ ? smaller.limbs_[i] : 0);
    borrow = difference < 0 ? 1 : 0;
    difference += borrow << 32;
    limbs_[i] = static_cast<std::uint32_t>(difference);
  }
  assert(borrow == 0);
  trim();
}

std::size_t BigInteger::to_words(std::uint64_t (&words)[capacity / 2]) const {
  static_assert(capacity % 2 == 0);
  const std::size_t count = (used_ + 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t high = 2 * i + 1 < used_ ? limbs_[2 * i + 1] : 0;
    words[i] = (high << 32) | limbs_[2 * i];
  }
  return count;
}

std::uint64_t divide_words(std::uint64_t* words, std::size_t& used, std::uint64_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t i = used; i-- > 0;) {
    words[i] = divide_two_words(remainder, words[i], divisor, remainder);
  }
  while (used > 0 && words[used - 1] == 0) {
    --used;
  }
  return remainder;
}

int BigInteger::bit_length() const {
  if (used_ == 0) {
    return 0;
  }
  int top = 0;
  for (std::uint32_t high = limbs_[used_ - 1]; high != 0; high >>= 1) {
    ++top;
  }
  return static_cast<int>(32 * (used_ - 1)) + top;
}

int compare(const BigInteger& a, const BigInteger& b) {
  if (a.used_ != b.used_) {
    return a.used_ < b.used_ ? -1 : 1;
  }
  for (std::size_t i = a.used_; i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) {
      return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
  }
  return 0;
}

namespace {

struct Precision {
  int bits;               // of the significand, the leading one included
  int lowest_last_place;  // the exponent of the smallest subnormal
  int overflow_exponent;  // 2^this is the first value beyond the range
};

constexpr Precision float_precision = {24, -149, 128};
constexpr Precision double_precision = {53, -1074, 1024};

// (q + a fraction that is not zero when inexact) * 2^exponent, with q in
// [2^63, 2^64), rounded to the precision.
double round_quotient(std::uint64_t q, bool inexact, int exponent, const Precision& precision) {
  const int leading = exponent + 63;
  const int last_place = std::max(leading - (precision.bits - 1), precision.lowest_last_place);
  const int dropped = last_place - exponent;
  std::uint64_t kept = 0;
  bool up = false;
  if (dropped > 64) {
    up = false;  // below half the smallest subnormal
  } else if (dropped == 64) {
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    up = rounds_up(q > half || (q == half && inexact), q == half && !inexact, false);  // 0 is kept
  } else {
    kept = q >> dropped;
    const std::uint64_t rest = q & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    up = rounds_up(rest > half || (rest == half && inexact), rest == half && !inexact, (kept & 1U) != 0);
  }
  kept += up ? 1 : 0;
  // The overflow bound is a power of two: kept * 2^last_place reaches it
  // exactly when kept has more bits than the room below it.
  int kept_bits = 0;
  for (std::uint64_t k = kept; k != 0; k >>= 1) {
    ++kept_bits;
  }
  if (kept != 0 && last_place + kept_bits > precision.overflow_exponent) {
    return std::numeric_limits<double>::infinity();
  }
  return double_of(kept, last_place);
}

}  // namespace

double nearest_ratio(const BigInteger& numerator, const BigInteger& denominator, bool single) {
  assert(!denominator.is_zero());
  if (numerator.is_zero()) {
    return 0;
  }
  // P * 2^s against Q * 2^64 and Q * 2^63, by moving whichever side keeps
  // the shift a left shift.
  int s = 64 + denominator.bit_length() - numerator.bit_length();
  BigInteger remainder = numerator;
  BigInteger divisor = denominator;
  if (s >= 0) {
    remainder.shift_left(s);
  } else {
    divisor.shift_left(-s);
  }
  BigInteger top = divisor;
  top.shift_left(64);
  if (compare(remainder, top) >= 0) {
    // The quotient has 65 bits: one shift less.
    if (s > 0) {
      remainder = numerator;
      remainder.shift_left(s - 1);
    } else {
      divisor.shift_left(1);
    }
    --s;
  }
  BigInteger step = divisor;
  step.shift_left(63);
  std::uint64_t q = 0;
  for (int bit = 63; bit >= 0; --bit) {
    if (compare(remainder, step) >= 0) {
      remainder.subtract(step);
      q |= std::uint64_t{1} << bit;
    }
    step.shift_right_one();
  }
  return round_quotient(q, !remainder.is_zero(), -s, single ? float_precision : double_precision);
}

double nearest_ratio(std::uint64_t numerator, std::uint64_t denominator, bool single) {
  const std::uint64_t exact_limit = std::uint64_t{1} << (single ? 24 : 53);
  if (numerator <= exact_limit && denominator <= exact_limit) {
    const double quotient = static_cast<double>(numerator) / static_cast<double>(denominator);
    return single ? static_cast<double>(static_cast<float>(quotient)) : quotient;
  }
  return nearest_ratio(BigInteger(numerator), BigInteger(denominator), single);
}

}  // namespace console_io::detail
