// The float or double nearest to a ratio of two whole numbers, rounded once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace console_io::detail {

// An unsigned whole number of up to 4,160 bits, in 32-bit limbs from the
// lowest: room for a decimal of 800 significant digits over a power of ten
// as deep as the smallest float, shifted by the 64 bits of a quotient.
class BigInteger {
 public:
  static constexpr std::size_t capacity = 130;

  BigInteger() = default;
  explicit BigInteger(std::uint64_t value);

  // this * factor + addend.
  void multiply_add(std::uint32_t factor, std::uint32_t addend);
  void multiply_by_power_of_ten(int exponent);
  void multiply(const BigInteger& factor);
  void add(const BigInteger& addend);
  void shift_left(int bits);
  void shift_right_one();
  // this - smaller, which is not greater than this.
  void subtract(const BigInteger& smaller);
  // The number in 64-bit words, least significant first, as divide_words
  // takes it; returns how many there are.
  std::size_t to_words(std::uint64_t (&words)[capacity / 2]) const;

  [[nodiscard]] int bit_length() const;
  [[nodiscard]] bool is_zero() const { return used_ == 0; }
  friend int compare(const BigInteger& a, const BigInteger& b);

 private:
  void trim();

  std::uint32_t limbs_[capacity] = {};
  std::size_t used_ = 0;
};

// The number in words[0] to words[used - 1], least significant first and
// the top one not 0, divided by divisor (not 0) in place; used is updated
// and the remainder returned.
std::uint64_t divide_words(std::uint64_t* words, std::size_t& used, std::uint64_t divisor);

// The value nearest to numerator / denominator (not zero), ties to even, in
// float precision (single) or double precision: a float's value is held
// exactly in the double returned. Beyond the largest finite value of the
// precision it is infinity; below half the smallest, zero.
double nearest_ratio(const BigInteger& numerator, const BigInteger& denominator, bool single);

// The same for two numbers of a word each, which is most answers.
double nearest_ratio(std::uint64_t numerator, std::uint64_t denominator, bool single);

}  // namespace console_io::detail
