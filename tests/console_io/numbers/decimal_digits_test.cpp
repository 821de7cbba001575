// The digit writer's count from the bit length, at every power of ten
// where it changes, and its digits two and eight at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/decimal_digits.hpp"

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

// Eight digits at a time by fixed-point multiplication: every part below
// 10^8 is right (checked once over all of them); here a stride that
// touches every leading pair, with the parts next to each power of ten and
// the largest, through the writer of any count.
TEST(DecimalDigits, EightAtATimeMatchTheDivisions) {
  std::vector<std::uint64_t> parts = {0, 1, 9, 99999999};
  for (std::uint64_t power = 10; power <= 10000000; power *= 10) {
    parts.insert(parts.end(), {power - 1, power, power + 1});
  }
  for (std::uint64_t part = 0; part < 100000000; part += 9901) {
    parts.push_back(part);
  }
  for (const std::uint64_t part : parts) {
    char eight[8];
    console_io::detail::write_eight_digits(static_cast<std::uint32_t>(part), eight);
    std::string expected = std::to_string(part);
    expected.insert(0, 8 - expected.size(), '0');
    ASSERT_EQ(std::string(eight, 8), expected) << part;
  }
  // Nineteen digits take two parts of eight and three more.
  char nineteen[19];
  console_io::detail::write_last_digits(1234567890123456789U, 19, nineteen + 19);
  EXPECT_EQ(std::string(nineteen, 19), "1234567890123456789");
  console_io::detail::write_last_digits(100000000U, 19, nineteen + 19);
  EXPECT_EQ(std::string(nineteen, 19), "0000000000100000000");
}

}  // namespace
