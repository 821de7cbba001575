// A decimal in one unit of length converted to another is the exact
// product rounded once, to the slot's type; the expected values are the
// exact rationals rounded by hand (big rationals, outside this library).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "case_name.hpp"
#include "numbers/exact_ratio.hpp"
#include "read/answer_scan.hpp"

namespace {

using console_io::detail::BigInteger;
using console_io::detail::divide_words;
using console_io::detail::nearest_ratio;

// The answer scaled as vin scales it: scanned first, then converted.
double scaled_decimal(const char* answer, std::uint32_t numerator, std::uint32_t denominator, bool single) {
  console_io::detail::Scanned scanned;
  double plain = 0;
  if (!console_io::detail::scan_decimal(answer, plain, scanned)) {
    ADD_FAILURE() << "no number in " << answer;
  }
  return console_io::detail::scaled_decimal(scanned, numerator, denominator, single);
}

constexpr double inf = std::numeric_limits<double>::infinity();

struct ScaledCase {
  const char* name;
  const char* answer;
  std::uint32_t numerator;  // the unit's size in tenths of a millimetre
  std::uint32_t denominator;
  double as_double;
  double as_float;
};

class ScaledDecimals : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledDecimals, AreTheExactProductRoundedOnce) {
  const ScaledCase c = GetParam();
  EXPECT_EQ(scaled_decimal(c.answer, c.numerator, c.denominator, false), c.as_double);
  EXPECT_EQ(scaled_decimal(c.answer, c.numerator, c.denominator, true), c.as_float);
  // The sign goes with the number, whatever its size.
  const std::string negative = std::string("-") + c.answer;
  EXPECT_EQ(scaled_decimal(negative.c_str(), c.numerator, c.denominator, false), -c.as_double);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ScaledDecimals,
    ::testing::Values(
        ScaledCase{"mm_to_in", "1.2", 10, 254, 0x1.83060c183060cp-5, 0x1.83060cp-5},
        ScaledCase{"in_to_mm", "0.035", 254, 10, 0x1.c72b020c49ba6p-1, 0x1.c72b02p-1},
        ScaledCase{"fraction_in_to_mm", "1 1/4", 254, 10, 31.75, 31.75},
        ScaledCase{"fraction_alone", "3/8", 254, 10, 0x1.30ccccccccccdp+3, 0x1.30ccccp+3},
        ScaledCase{"engineering_m_to_in", "12.5 E-3", 10000, 254, 0x1.f7efdfbf7efe0p-2, 0x1.f7efep-2},
        ScaledCase{"grouped_and_comma", "1,234", 10, 254, 1234.0 * 10 / 254, static_cast<float>(1234.0 * 10 / 254)},
        ScaledCase{"decimal_comma", "1,2", 10, 254, 0x1.83060c183060cp-5, 0x1.83060cp-5},
        ScaledCase{"ft_to_in", "2.5", 3048, 254, 30, 30}, ScaledCase{"m_to_ft", "0.3048", 10000, 3048, 1, 1},
        ScaledCase{"cm_to_in", "5", 100, 254, 0x1.f7efdfbf7efe0p+0, 0x1.f7efep+0},
        ScaledCase{"above_two_to_53", "9007199254740993", 10, 100, 0x1.999999999999ap+49, 0x1.99999ap+49},
        ScaledCase{"thirty_two_digits", "0.10000000000000000000000000000001", 10, 254, 0x1.0204081020408p-8,
                   0x1.020408p-8},
        ScaledCase{"thirty_digits", "123456789012345678901234567890", 10, 254, 0x1.f69074de30b24p+91, 0x1.f69074p+91},
        ScaledCase{"twenty_six_digits", "10000000000000000000000000", 254, 10, 0x1.a4352f2e5ea79p+87, 0x1.a4353p+87},
        ScaledCase{"subnormal", "1e-320", 10, 254, 0x0.0000000000050p-1022, 0},
        ScaledCase{"subnormal_up", "1e-322", 254, 10, 0x0.0000000000202p-1022, 0},
        ScaledCase{"smallest_subnormal_times_1000", "4.9406564584124654e-324", 10000, 10, 0x0.00000000003e8p-1022, 0},
        ScaledCase{"below_every_subnormal", "1e-330", 10000, 10, 0, 0},
        ScaledCase{"largest_double_to_in", "1.7976931348623157e308", 10, 254, 0x1.42850a1428509p+1019, inf},
        ScaledCase{"largest_float_to_mm", "3.4028235677973366e38", 254, 10, 0x1.9666659b33333p+132, inf},
        ScaledCase{"overflow", "1e308", 10000, 10, inf, inf},
        ScaledCase{"far_beyond", "1e999999999999999999999", 10, 254, inf, inf},
        ScaledCase{"zero", "0.000", 254, 10, 0, 0},
        ScaledCase{"fraction_beyond_words", "4444444444444444444444444444442-333/3", 3048, 254, 0x1.5094a5ab0756ep+105,
                   0x1.5094a6p+105},
        ScaledCase{"numerator_beyond_words", "2020999999998902020999099999999893/20", 10000, 254,
                   0x1.884b9565fcbc3p+111, 0x1.884b96p+111}),
    testing_support::case_name);

// A fraction of five-hundred-digit runs is still exact.
TEST(ScaledFractions, OfLongRunsAreExact) {
  const std::string fraction = "1 " + std::string(500, '3') + "/" + std::string(500, '7');
  EXPECT_EQ(scaled_decimal(fraction.c_str(), 254, 10, false), 0x1.2249249249249p+5);
  EXPECT_EQ(scaled_decimal(fraction.c_str(), 254, 10, true), 0x1.224924p+5);
  // Beyond 600 digits a run is taken in double precision: near, not exact.
  const std::string longer = std::string(700, '3') + "/1" + std::string(699, '0');
  EXPECT_NEAR(scaled_decimal(longer.c_str(), 254, 10, false), 25.4 * 10 / 3, 1e-12);
}

// A number longer than any kept: the digits past the 800th still count.
TEST(ScaledDecimals, KeepTheWeightOfDigitsBeyondTheKeptOnes) {
  const std::string tie_then_more = "1" + std::string(900, '0') + "1";  // 10^901 + 1
  const std::string leading_zeros = "0." + std::string(1000, '0') + "254";
  EXPECT_EQ(scaled_decimal(tie_then_more.c_str(), 1, 1, false), inf);
  EXPECT_EQ(scaled_decimal(leading_zeros.c_str(), 10, 254, false), 0);
  const std::string tenth = "0.1" + std::string(2000, '0') + "1";
  EXPECT_EQ(scaled_decimal(tenth.c_str(), 254, 254, false), 0.1);
  // 1 + 2^-53 is halfway to the next double and goes to the even 1; a 1
  // nine hundred digits further down makes it no tie.
  const std::string tie = "1.00000000000000011102230246251565404236316680908203125";
  const std::string above_tie = tie + std::string(900, '0') + "1";
  EXPECT_EQ(scaled_decimal(tie.c_str(), 10, 10, false), 1.0);
  EXPECT_EQ(scaled_decimal(above_tie.c_str(), 10, 10, false), 0x1.0000000000001p+0);
  EXPECT_EQ(scaled_decimal(above_tie.c_str(), 254, 10, false), 0x1.9666666666667p+4);
}

// Rounding once to float is not rounding to double and then to float.
TEST(NearestRatio, RoundsOnceToTheTarget) {
  const std::uint64_t two_to_60 = std::uint64_t{1} << 60;
  // 1 + 2^-24 + 2^-60: just above the float halfway 1 + 2^-24.
  const std::uint64_t above_float_tie = two_to_60 + (std::uint64_t{1} << 36) + 1;
  EXPECT_EQ(nearest_ratio(above_float_tie, two_to_60, true), 0x1.000002p+0);
  EXPECT_EQ(nearest_ratio(above_float_tie, two_to_60, false), 0x1.000001p+0);
  // Ties go to even, in both precisions.
  EXPECT_EQ(nearest_ratio(two_to_60 + (std::uint64_t{1} << 36), two_to_60, true), 1.0);
  EXPECT_EQ(nearest_ratio(two_to_60 + (std::uint64_t{1} << 7), two_to_60, false), 1.0);
  EXPECT_EQ(nearest_ratio(two_to_60 + (std::uint64_t{3} << 7), two_to_60, false), 0x1.0000000000002p+0);
  // Exact words take one division.
  EXPECT_EQ(nearest_ratio(std::uint64_t{1}, std::uint64_t{3}, false), 1.0 / 3);
  EXPECT_EQ(nearest_ratio(std::uint64_t{1}, std::uint64_t{3}, true), 1.0F / 3);
}

TEST(BigIntegers, ShiftMultiplyAndCompareAcrossLimbs) {
  BigInteger a(0xFFFFFFFFFFFFFFFFULL);
  a.multiply_add(0xFFFFFFFFU, 0xFFFFFFFFU);  // (2^64 - 1)(2^32 - 1) + 2^32 - 1 = 2^96 - 2^64
  BigInteger b(1);
  b.shift_left(96);
  BigInteger c(1);
  c.shift_left(64);
  b.subtract(c);
  EXPECT_EQ(compare(a, b), 0);
  EXPECT_EQ(a.bit_length(), 96);
  BigInteger ten(10);
  ten.multiply_by_power_of_ten(30);
  BigInteger product(1000000000000000ULL);
  product.multiply(BigInteger(10000000000000000ULL));  // 10^15 * 10^16
  EXPECT_EQ(compare(ten, product), 0);
  product.shift_right_one();
  EXPECT_LT(compare(product, ten), 0);
  product.add(product);
  EXPECT_EQ(compare(product, ten), 0);
}

// Division by a word, checked by multiplying back: the
// quotient times the divisor plus the remainder is the number, and the
// remainder is below the divisor. The divisors include one with its top bit
// set (10^19) and ones whose quotient digits are estimated too large
// (2^32 + 1, 2^63 - 1, 2^64 - 1) and small ones, over numbers of one to
// many words.
TEST(BigIntegers, DivideByAWordAndMultiplyBack) {
  const std::uint64_t divisors[] = {10000000000000000000ULL,
                                    (std::uint64_t{1} << 32) + 1,
                                    0x7FFFFFFFFFFFFFFFULL,
                                    0xFFFFFFFFFFFFFFFFULL,
                                    0x8000000000000000ULL,
                                    0x123456789ABCDEFULL,
                                    10,
                                    1};
  const std::uint64_t starts[] = {1, 0xFFFFFFFFFFFFFFFFULL, 0x8000000000000001ULL, 9999999999999999999ULL};
  for (const std::uint64_t divisor : divisors) {
    for (const std::uint64_t start : starts) {
      for (const int shift : {0, 31, 64, 65, 127, 300, 1000}) {
        BigInteger n(start);
        n.shift_left(shift);
        n.multiply_add(0xFFFFFFFFU, 0xFFFFFFFFU);
        std::uint64_t words[BigInteger::capacity / 2] = {};
        std::size_t used = n.to_words(words);
        const std::uint64_t remainder = divide_words(words, used, divisor);
        EXPECT_LT(remainder, divisor);
        BigInteger back;
        for (std::size_t i = used; i-- > 0;) {
          back.shift_left(64);
          back.add(BigInteger(words[i]));
        }
        back.multiply(BigInteger(divisor));
        back.add(BigInteger(remainder));
        EXPECT_EQ(compare(back, n), 0) << "divisor " << divisor << ", start " << start << ", shift " << shift;
      }
    }
  }
}

}  // namespace
