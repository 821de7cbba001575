// The conversions of a double to the narrower slot types, defined for
// every double: the low bits of the whole number cut toward zero, and the
// nearest float. And the integer slots' one converter: each code's width
// and sign, its bounds, and its bytes read and written alone.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numbers/value_conversion.hpp"

namespace {

using console_io::detail::low_bits;
using console_io::detail::nearest_float;

TEST(LowBits, AreThoseOfTheWholeNumberCutTowardZero) {
  constexpr double two_to_64 = 18446744073709551616.0;
  struct Low {
    double value;
    std::uint64_t bits;
  };
  for (const Low& low :
       {Low{0, 0}, Low{41.9, 41}, Low{-41.9, 0ULL - 41}, Low{-0.5, 0}, Low{65537, 65537},
        Low{4294967296.0 + 7, 4294967296ULL + 7}, Low{two_to_64 + 4096, 4096}, Low{-(two_to_64 + 4096), 0ULL - 4096},
        Low{9223372036854775808.0, 9223372036854775808ULL}, Low{1e300, 0},
        Low{std::numeric_limits<double>::infinity(), 0}, Low{-std::numeric_limits<double>::infinity(), 0},
        Low{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    EXPECT_EQ(low_bits(low.value), low.bits) << low.value;
  }
}

TEST(NearestFloat, RoundsToNearestEvenAndOverflowsToInfinity) {
  const double one_and_half_ulp = 1.0 + std::ldexp(1.0, -24);  // halfway between 1 and the next float
  EXPECT_EQ(nearest_float(one_and_half_ulp), 1.0F);            // the tie goes to the even 1
  const double three_halves = 1.0 + 3 * std::ldexp(1.0, -24);  // halfway between the next two
  EXPECT_EQ(nearest_float(three_halves), 1.0F + 2 * std::ldexp(1.0F, -23));
  EXPECT_EQ(nearest_float(0.1), 0.1F);
  EXPECT_EQ(nearest_float(-0.1), -0.1F);
  EXPECT_EQ(nearest_float(static_cast<double>(FLT_MAX)), FLT_MAX);
  EXPECT_EQ(nearest_float(DBL_MAX), std::numeric_limits<float>::infinity());
  EXPECT_EQ(nearest_float(-DBL_MAX), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(nearest_float(1e-46), 0.0F);
  EXPECT_EQ(nearest_float(1.4e-45), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(std::isnan(nearest_float(std::numeric_limits<double>::quiet_NaN())));
}

struct ShapeCase {
  std::int8_t code;
  unsigned bytes;
  std::int64_t least;
  std::uint64_t largest;
};

TEST(IntegerSlots, HoldTheirCodesWidthSignAndBounds) {
  using namespace console_io;
  using namespace console_io::detail;
  for (const ShapeCase& c : {ShapeCase{code_char, 1, -128, 127}, ShapeCase{code_short, 2, -32768, 32767},
                             ShapeCase{code_unsigned_short, 2, 0, 65535}, ShapeCase{code_int, 2, -32768, 32767},
                             ShapeCase{code_unsigned, 2, 0, 65535}, ShapeCase{code_long, 4, -2147483648LL, 2147483647},
                             ShapeCase{code_unsigned_long, 4, 0, 4294967295U}}) {
    const IntegerShape shape = integer_shape(c.code);
    EXPECT_EQ(shape.bytes, c.bytes) << int{c.code};
    EXPECT_EQ(largest_of(shape), c.largest) << int{c.code};
    EXPECT_EQ(most_below_zero_of(shape), static_cast<std::uint64_t>(-c.least)) << int{c.code};
    // The least value's bits, the largest's, and -1's read back as those
    // numbers, or -1's as the largest where there is no sign.
    EXPECT_EQ(value_of(SlotInteger{cut_to(shape, static_cast<std::uint64_t>(c.least)), shape}), c.least);
    EXPECT_EQ(value_of(SlotInteger{c.largest, shape}), static_cast<std::int64_t>(c.largest));
    const std::int64_t minus_one = value_of(SlotInteger{cut_to(shape, ~std::uint64_t{0}), shape});
    EXPECT_EQ(minus_one, c.least < 0 ? -1 : static_cast<std::int64_t>(c.largest)) << int{c.code};
    // Written into the first bytes of a larger buffer, the slot's bytes
    // change and the rest do not; read back, its bits are the number's low
    // ones.
    unsigned char buffer[8];
    std::memset(buffer, 0xA5, sizeof buffer);
    write_integer_slot(buffer, SlotInteger{cut_to(shape, 0x0102030405060708U), shape});
    for (unsigned i = c.bytes; i < sizeof buffer; ++i) {
      EXPECT_EQ(buffer[i], 0xA5) << int{c.code} << " byte " << i;
    }
    EXPECT_EQ(read_integer_slot(buffer, shape).bits, cut_to(shape, 0x0102030405060708U)) << int{c.code};
  }
}

}  // namespace
