// The double nearest a decimal: a short one from 126 bits of its power of
// ten, any other as the exact ratio of two whole numbers.
#pragma once

#include <cstdint>
#include <cstring>

namespace console_io::detail {

// The double nearest digits * 10^exponent (digits from 1 to 10^19 - 1),
// when the power of ten's 126 bits settle it: false when the product lies
// so near a halfway point between two doubles that only the exact ratio
// can tell which side it falls on.
bool nearest_double_of_short(std::uint64_t digits, std::int64_t exponent, double& value);

// A decimal's significant digits and its power of ten, value = digits *
// 10^exponent, bounded however long the number is. Only the first 800
// digits are kept; beyond them a digit matters only by not being zero, and
// then a 1 is appended below the last digit kept. That puts the value
// strictly between the same two 800-digit decimals as the whole number,
// and no rounding to a double or a float falls between them, not even
// after a conversion factor of a few thousand: a value halfway between two
// floating-point neighbours, divided by such a factor, has at most some
// 780 significant digits before its last one at or above 10^-1080.
struct SignificantDigits {
  // How many zeros begin the run of digits [digit, end), eight bytes at a
  // time while eight remain.
  static std::int64_t zeros_at(const char* digit, const char* end) {
    constexpr std::uint64_t eight_zeros = 0x3030303030303030U;
    const char* zero = digit;
    while (end - zero >= 8) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, zero, sizeof eight);
      if (eight != eight_zeros) {
        break;
      }
      zero += 8;
    }
    while (zero != end && *zero == '0') {
      ++zero;
    }
    return zero - digit;
  }

  static constexpr std::int64_t most_kept = 800;
  char digits[most_kept + 1];  // written before it is read: count says how many
  std::int64_t count = 0;
  std::int64_t exponent = 0;
  bool dropped_nonzero = false;

  SignificantDigits() noexcept {}  // NOLINT(cppcoreguidelines-pro-type-member-init,modernize-use-equals-default)

  void add(char digit, bool after_point) {
    if (count == 0 && digit == '0') {
      exponent -= after_point ? 1 : 0;
    } else if (count < most_kept) {
      digits[count++] = digit;
      exponent -= after_point ? 1 : 0;
    } else {
      dropped_nonzero = dropped_nonzero || digit != '0';
      exponent += after_point ? 0 : 1;
    }
  }

  // A run of digits, as add takes them one by one. Past the digits kept a
  // run matters only by its length and by holding a digit that is not 0,
  // which zeros_at finds eight bytes at a time, as it passes over the
  // zeros that lead a number.
  void add_run(const char* digit, const char* end, bool after_point) {
    if (count == 0) {
      const char* zeros_end = digit + zeros_at(digit, end);
      exponent -= after_point ? zeros_end - digit : 0;
      digit = zeros_end;
    }
    for (; digit != end && count < most_kept; ++digit) {
      add(*digit, after_point);
    }
    if (digit != end) {
      dropped_nonzero = dropped_nonzero || zeros_at(digit, end) < end - digit;
      exponent += after_point ? 0 : end - digit;
    }
  }

  // Ends the digits: the 1 that stands for the dropped ones.
  void finish() {
    if (dropped_nonzero) {
      digits[count++] = '1';
      --exponent;
      dropped_nonzero = false;
    }
  }
};

// digits * 10^exponent * p / q, rounded once to float (single) or double,
// as whole numbers of any size: the digits and p over q and the power of
// ten, the quotient correctly rounded. The digits are ended first.
double nearest_of_digits(SignificantDigits& decimal, std::uint32_t p, std::uint32_t q, bool single);

// The correctly rounded double of the decimal: beyond the double range
// infinity, below it zero or the subnormal nearest, as rounding to nearest
// does.
double nearest_double_of(SignificantDigits& decimal);

// The same for a decimal of one word, digits * 10^exponent.
double nearest_double_of(std::uint64_t digits, std::int64_t exponent);

}  // namespace console_io::detail
