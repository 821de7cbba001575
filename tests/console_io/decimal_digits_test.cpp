// The digit writer's count from the bit length, at every power of ten
// where it changes, and its digits two at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "decimal_digits.hpp"

namespace {

TEST(DecimalDigits, CountChangesAtEachPowerOfTen) {
  EXPECT_EQ(console_io::detail::digit_count(0), 1U);
  std::uint64_t power = 1;
  for (std::size_t digits = 1; digits <= 19; ++digits, power *= 10) {
    EXPECT_EQ(console_io::detail::digit_count(power), digits) << power;
    EXPECT_EQ(console_io::detail::digit_count(power * 10 - 1), digits) << power * 10 - 1;
  }
  EXPECT_EQ(console_io::detail::digit_count(10000000000000000000U), 20U);
  EXPECT_EQ(console_io::detail::digit_count(UINT64_MAX), 20U);
}

TEST(DecimalDigits, AreWrittenWhole) {
  for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{42}, std::uint64_t{100},
                                std::uint64_t{1234567}, std::uint64_t{18446744073709551615U}}) {
    char text[24];
    const char* first = console_io::detail::write_digits_ending_at(n, text + sizeof text);
    EXPECT_EQ(std::string(first, static_cast<std::size_t>(text + sizeof text - first)), std::to_string(n));
  }
  char padded[9];
  console_io::detail::write_last_digits(4096, 9, padded + 9);
  EXPECT_EQ(std::string(padded, 9), "000004096");
}

}  // namespace
