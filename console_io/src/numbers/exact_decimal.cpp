// A double's exact decimal digits.
//
// A finite double is exactly m * 2^e with m below 2^53: for e >= 0 the
// whole number m * 2^e, and for e < 0 the whole number m * 5^-e times
// 10^e. So its decimal digits are those of one whole number D, the last
// of them in the place 10^k (k = 0, or e): at most 767 digits, for the
// smallest subnormal. Rounding keeps the digits down to a place and rounds
// the rest to nearest, ties to even, as the C library does in its default
// rounding mode.
#include "numbers/exact_decimal.hpp"

#include <algorithm>
#include <cstring>

#include "numbers/decimal_digits.hpp"
#include "numbers/double_fields.hpp"
#include "numbers/exact_ratio.hpp"
#include "numbers/rounding.hpp"

namespace console_io::detail {

namespace {

// 5^13, the largest power of five in 32 bits.
constexpr std::uint32_t five_to_13 = 1220703125U;

void multiply_by_power_of_five(BigInteger& n, int exponent) {
  for (; exponent >= 13; exponent -= 13) {
    n.multiply_add(five_to_13, 0);
  }
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) {
    rest *= 5;
  }
  n.multiply_add(rest, 0);
}

}  // namespace

void exact_decimal(double magnitude, ExactDecimal& decimal) {
  decimal.count = 0;
  decimal.last_place = 0;
  const BinaryValue v = binary_of(magnitude);
  if (v.significand == 0) {
    return;
  }
  // The whole number m * 2^e, or m * 5^-e with the point -e places from
  // its end, in words.
  std::uint64_t words[BigInteger::capacity / 2];  // NOLINT(cppcoreguidelines-pro-type-member-init): filled below
  std::size_t used = 0;
  int last_place = 0;
  if (v.exponent >= 0) {
    // m < 2^53 shifted: two words at most, the rest zeros below them.
    const auto low_word = static_cast<std::size_t>(v.exponent / 64);
    const int shift = v.exponent % 64;
    std::fill(words, words + low_word, std::uint64_t{0});
    words[low_word] = v.significand << shift;
    words[low_word + 1] = shift == 0 ? 0 : v.significand >> (64 - shift);
    used = low_word + (words[low_word + 1] != 0 ? 2 : 1);
  } else {
    BigInteger n(v.significand);
    multiply_by_power_of_five(n, -v.exponent);
    used = n.to_words(words);
    last_place = v.exponent;
  }
  // Nineteen digits a chunk, from the last; then written from the first.
  constexpr std::size_t chunk_digits = 19;
  std::uint64_t chunks[ExactDecimal::most_digits / chunk_digits + 1];
  int chunk_count = 0;
  while (used != 0) {
    chunks[chunk_count++] = divide_words(words, used, integer_powers_of_ten.of[chunk_digits]);
  }
  const std::size_t leading = digit_count(chunks[chunk_count - 1]);
  write_last_digits(chunks[chunk_count - 1], leading, decimal.digits + leading);
  char* next = decimal.digits + leading;
  for (int i = chunk_count - 2; i >= 0; --i) {
    write_last_digits(chunks[i], chunk_digits, next + chunk_digits);
    next += chunk_digits;
  }
  // The zeros that end the digits raise the last place: whole chunks of
  // them first, then those of the lowest chunk that is not 0 (the leading
  // chunk is never 0).
  int zeros = 0;
  int lowest = 0;
  for (; chunks[lowest] == 0; ++lowest) {
    zeros += static_cast<int>(chunk_digits);
  }
  for (std::uint64_t chunk = chunks[lowest]; chunk % 10 == 0; chunk /= 10) {
    ++zeros;
  }
  const int count = static_cast<int>(next - decimal.digits) - zeros;
  last_place += zeros;
  decimal.count = count;
  decimal.last_place = last_place;
}

// The digits come straight from exact_decimal: the last one is not 0, so
// anything dropped after the first dropped digit is more than 0.
void round_to(ExactDecimal& decimal, int place) {
  if (decimal.count == 0 || place <= decimal.last_place) {
    return;
  }
  const int kept = decimal.first_place() - place + 1;
  if (kept < 0) {
    decimal.count = 0;  // below half a unit of the place
    decimal.last_place = place;
    return;
  }
  const char first_dropped = decimal.digits[kept];
  const bool more_dropped = decimal.count - 1 > kept;
  const bool kept_odd = kept > 0 && (decimal.digits[kept - 1] - '0') % 2 == 1;
  const bool up = rounds_up(first_dropped > '5' || (first_dropped == '5' && more_dropped),
                            first_dropped == '5' && !more_dropped, kept_odd);
  decimal.count = kept;
  decimal.last_place = place;
  if (!up) {
    return;
  }
  int i = kept - 1;
  while (i >= 0 && decimal.digits[i] == '9') {
    decimal.digits[i--] = '0';
  }
  if (i >= 0) {
    ++decimal.digits[i];
    return;
  }
  // Every kept digit was 9, or none was kept: a new first digit.
  std::memmove(decimal.digits + 1, decimal.digits, static_cast<std::size_t>(decimal.count));
  decimal.digits[0] = '1';
  ++decimal.count;
}

RoundedDecimal rounded_to_significant(double magnitude, int significant) {
  ExactDecimal decimal;
  exact_decimal(magnitude, decimal);
  RoundedDecimal rounded;
  if (decimal.count == 0) {
    return rounded;
  }
  round_to(decimal, decimal.first_place() - (significant - 1));
  const int first = decimal.first_place();
  for (int place = first; place > first - significant; --place) {
    rounded.digits = rounded.digits * 10 + static_cast<std::uint64_t>(decimal.digit_at(place) - '0');
  }
  rounded.exponent = first - (significant - 1);
  return rounded;
}

}  // namespace console_io::detail
