#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "case_name.hpp"
#include "console.hpp"
#include "slot.hpp"

namespace {

using testing_support::on_console;
using testing_support::Slot;

// The slot after one question answered with the given input, and what the
// question wrote.
struct Asked {
  Slot slot;
  std::string written;
};

Asked ask(const char* input_line, const char* spec, double default_value, Slot slot = Slot{}, const char* units = "") {
  Asked asked{slot, {}};
  asked.written =
      on_console(input_line, [&] { console_io::vin("Q", asked.slot.address(), spec, default_value, units); });
  return asked;
}

// What one answer stores: the bytes of the slot's own width, and nothing
// written beyond them.
struct Stored {
  Slot slot;
  std::size_t width;
};

template <typename Value>
Stored stored(Value value) {
  return Stored{Slot::of(value), sizeof value};
}

struct StoreCase {
  const char* name;
  const char* input;
  const char* spec;
  double default_value;
  Stored expected;
};

class Storing : public ::testing::TestWithParam<StoreCase> {};

TEST_P(Storing, WritesTheSlotsWidthAndNoMore) {
  const StoreCase c = GetParam();
  constexpr unsigned char guard = 0x7f;
  Slot guarded;
  std::memset(guarded.bytes, guard, sizeof guarded.bytes);
  const Slot slot = ask(c.input, c.spec, c.default_value, guarded).slot;
  EXPECT_EQ(std::memcmp(slot.bytes, c.expected.slot.bytes, c.expected.width), 0);
  EXPECT_EQ(slot.bytes[c.expected.width], guard);
}

// Integers wrap to the slot's low 16 or 32 bits and are still one item.
INSTANTIATE_TEST_SUITE_P(
    IntegerWidths, Storing,
    ::testing::Values(StoreCase{"unsigned_short_wraps", "65536\n", "hu", 1, stored(std::uint16_t{0})},
                      StoreCase{"int_wraps", "70000\n", "d", 1, stored(std::int16_t{4464})},
                      StoreCase{"short_wraps", "40000\n", "hd", 1, stored(std::int16_t{-25536})},
                      StoreCase{"unsigned_of_negative", "-5\n", "u", 1, stored(std::uint16_t{65531})},
                      StoreCase{"unsigned_long_of_negative", "-5\n", "lu", 1, stored(std::uint32_t{4294967291U})},
                      StoreCase{"int_least", "-32768\n", "d", 1, stored(std::int16_t{-32768})},
                      StoreCase{"unsigned_long_wraps", "4294967296\n", "lu", 1, stored(std::uint32_t{0})},
                      StoreCase{"long_wraps", "2147483648\n", "ld", 1, stored(std::int32_t{-2147483647 - 1})},
                      StoreCase{"beyond_64_bits", "99999999999999999999\n", "d", 1, stored(std::int16_t{-1})},
                      StoreCase{"beyond_64_bits_negative", "-99999999999999999999\n", "u", 1, stored(std::uint16_t{1})},
                      StoreCase{"beyond_64_bits_long", "99999999999999999999\n", "lu", 1,
                                stored(std::uint32_t{1661992959})},
                      StoreCase{"char_is_the_first_byte", "\xe9t\xe9\n", "c", 1, stored('\xe9')}),
    testing_support::case_name);

constexpr float float_infinity = std::numeric_limits<float>::infinity();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Read to a double, correctly rounded, then rounded once more to a float.
INSTANTIATE_TEST_SUITE_P(
    FloatingAnswers, Storing,
    ::testing::Values(StoreCase{"float_tenth", "0.1\n", "f", 0, stored(0.1F)},
                      StoreCase{"double_tenth", "0.1\n", "lf", 0, stored(0.1)},
                      StoreCase{"exponent_e", "1.5e3\n", "le", 0, stored(1500.0)},
                      StoreCase{"exponent_upper_e", "1.5e3\n", "lE", 0, stored(1500.0)},
                      StoreCase{"exponent_upper_f", "1.5e3\n", "lF", 0, stored(1500.0)},
                      StoreCase{"exponent_g", "1.5e3\n", "lg", 0, stored(1500.0)},
                      StoreCase{"exponent_upper_g", "1.5e3\n", "lG", 0, stored(1500.0)},
                      StoreCase{"exponent_through_a_format", "1.5e3\n", "%.3lf", 0, stored(1500.0)},
                      // An e with no digits after it adds nothing.
                      StoreCase{"e_alone", "1e\n", "lf", 0, stored(1.0)},
                      StoreCase{"e_and_sign", "1e+\n", "lf", 0, stored(1.0)},
                      StoreCase{"point_last", "5.\n", "lf", 0, stored(5.0)},
                      StoreCase{"negative_zero", "-0\n", "lf", 1, stored(-0.0)},
                      StoreCase{"nearest_to_a_long_decimal", "2.2250738585072011e-308\n", "lf", 0,
                                stored(2.2250738585072011e-308)},
                      // Beyond the range: the infinity of the sign.
                      StoreCase{"float_beyond", "1e39\n", "f", 0, stored(float_infinity)},
                      StoreCase{"float_beyond_negative", "-1e39\n", "f", 0, stored(-float_infinity)},
                      StoreCase{"float_largest", "3.4028235e38\n", "f", 0, stored(std::numeric_limits<float>::max())},
                      StoreCase{"double_beyond", "1e400\n", "lf", 0, stored(infinity)},
                      StoreCase{"huge_exponent_negative", "-1e99999999999999999999\n", "lf", 0, stored(-infinity)},
                      // Below the range: the zero of the sign; subnormals are kept.
                      StoreCase{"double_below", "1e-400\n", "lf", 1, stored(0.0)},
                      StoreCase{"double_below_negative", "-1e-400\n", "lf", 1, stored(-0.0)},
                      StoreCase{"far_below", "0.000001e-400\n", "lf", 1, stored(0.0)},
                      StoreCase{"subnormal_kept", "1e-310\n", "lf", 0, stored(1e-310)},
                      StoreCase{"float_below", "1e-50\n", "f", 1, stored(0.0F)}),
    testing_support::case_name);

// With no answer to be had, the default.
INSTANTIATE_TEST_SUITE_P(NoInput, Storing,
                         ::testing::Values(StoreCase{"int_default", "", "d", 7, stored(std::int16_t{7})},
                                           StoreCase{"double_default", "", "lf", 0.04, stored(0.04)},
                                           StoreCase{"last_line_without_newline", "42", "d", 7,
                                                     stored(std::int16_t{42})},
                                           StoreCase{"empty_crlf_line", "\r\n", "c", 65, stored('A')}),
                         testing_support::case_name);

// The default is shown exactly as it is stored.
struct DefaultCase {
  const char* name;
  const char* spec;
  double default_value;
  const char* shown;
};

class Defaults : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(Defaults, AreShownAsTheEmptyAnswerStoresThem) {
  const DefaultCase c = GetParam();
  const Asked empty = ask("\n", c.spec, c.default_value);
  EXPECT_EQ(empty.written, std::string("Q [") + c.shown + "] ? ");
  // Printing what an empty answer stored shows the same text again.
  const std::string reprinted =
      testing_support::capturing_stdout([&] { console_io::vpr("", empty.slot.address(), c.spec); });
  EXPECT_EQ(reprinted, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Defaults,
    ::testing::Values(
        DefaultCase{"cut_toward_zero", "d", 3.9, "3"}, DefaultCase{"negative_cut", "d", -3.9, "-3"},
        DefaultCase{"unsigned_wraps", "u", -1.0, "65,535"}, DefaultCase{"char_low_byte", "c", 300.0, ","},
        DefaultCase{"short_fits", "hd", 300.0, "300"}, DefaultCase{"unsigned_short", "hu", 40000.0, "40000"},
        DefaultCase{"long_wraps", "ld", 4294967296.0 + 5, "5"}, DefaultCase{"float_nearest", "f", 0.1, "0.1"},
        DefaultCase{"double_itself", "lf", 0.203, "0.203"},
        // The whole part grouped; three whole digits and a sign take none.
        DefaultCase{"double_grouped", "lf", 1234567.891, "1,234,567.891"},
        DefaultCase{"negative_grouped", "lf", -1234.5, "-1,234.5"},
        DefaultCase{"negative_three_digits", "lf", -123.25, "-123.25"},
        DefaultCase{"float_grouped", "F", 65536.5, "65,536.5"},
        DefaultCase{"double_below_one", "lf", -0.0125, "-0.0125"},
        // A newline before the letter is dropped with what stands there,
        // and shown after the number.
        DefaultCase{"newline_before_letter", "\nlf", 0.5, "0.5\n"},
        // Beyond +-2^63: still the low bits of the whole number.
        DefaultCase{"beyond_64_bits", "d", 18446744073709551616.0 + 4096, "4,096"},
        DefaultCase{"beyond_64_bits_negative", "d", -(18446744073709551616.0 + 4096), "-4,096"},
        DefaultCase{"at_minus_2_63", "ld", -9223372036854775808.0, "0"},
        DefaultCase{"just_beyond_2_63", "ld", 9223372036854775808.0 + 1048576 * 2048.0, "-2,147,483,648"},
        // No whole number at all: 0.
        DefaultCase{"not_a_number", "d", std::numeric_limits<double>::quiet_NaN(), "0"},
        DefaultCase{"infinity", "lu", infinity, "0"}, DefaultCase{"minus_infinity_char", "c", -infinity, ""},
        DefaultCase{"float_beyond_range", "f", 1e39, "inf"}, DefaultCase{"float_below_range", "f", -1e39, "-inf"}),
    testing_support::case_name);

TEST(Prompt, LaysOutQuestionDefaultAndUnits) {
  const Asked with_units = ask("\n", "lf", 0.04, Slot{}, "in");
  EXPECT_EQ(with_units.written, "Q [0.04 in] ? ");
  EXPECT_EQ(with_units.slot.as<double>(), 0.04);
  EXPECT_EQ(ask("\n", "d", 0, Slot{}, "").written, "Q [0] ? ");
  // A format with "%" is shown through it; the scan still reads a double.
  const Asked formatted = ask("2.25\n", "%.3lf", 0.5, Slot{}, "in");
  EXPECT_EQ(formatted.written, "Q [0.500 in] ? ");
  EXPECT_EQ(formatted.slot.as<double>(), 2.25);
  // Units are written as data, however long.
  const std::string units = std::string(200, 'u') + "%s";
  EXPECT_EQ(ask("\n", "d", 1, Slot{}, units.c_str()).written, "Q [1 " + units + "] ? ");
}

// However long the question, the prompt holds the default as vpr shows
// it: also where the default's digits or its commas no longer fit beside
// the question in one piece.
TEST(Prompt, LongQuestionsKeepTheWholeDefault) {
  for (const double value : {1e15, -123456.75, 1e300}) {
    const std::string bracketed =
        " [" + testing_support::capturing_stdout([&] { console_io::vpr("", &value, "lf"); }) + " in] ? ";
    for (std::size_t length = 200; length <= 260; ++length) {
      const std::string question(length, 'q');
      double slot = 0;
      const std::string written =
          on_console("\n", [&] { console_io::vin(question.c_str(), &slot, "lf", value, "in"); });
      ASSERT_EQ(written, question + bracketed) << "question of " << length;
      EXPECT_EQ(slot, value);
    }
  }
}

TEST(Prompt, StringShowsTheSlotAndNoUnits) {
  const Asked asked = ask("new text\n", "s", 0, Slot::text("old %d"), "in");
  EXPECT_EQ(asked.written, "Q [old %d] ? ");
  EXPECT_STREQ(asked.slot.c_str(), "new text");
}

TEST(Prompt, UnknownSpecificationReadsNothing) {
  Slot first = Slot::of(std::int16_t{77});
  Slot second;
  const std::string written = on_console("5\n", [&] {
    console_io::vin("Q", first.address(), "x", 1, "");
    console_io::vin("R", second.address(), "d", 1, "");
  });
  EXPECT_EQ(written, "Q [cf ERROR\nVIN ERROR\nR [1] ? ");
  EXPECT_EQ(first.as<std::int16_t>(), 77);
  EXPECT_EQ(second.as<std::int16_t>(), 5);
}

TEST(Prompt, EchoThatCannotBeFormattedStillAsks) {
  // 'lf cm' is a char; its "f" cannot print one, but the question goes on.
  const Asked asked = ask("k\n", "lf cm", 65);
  EXPECT_EQ(asked.written, "Q [vpr ERROR\n] ? ");
  EXPECT_EQ(asked.slot.as<char>(), 'k');
}

}  // namespace
