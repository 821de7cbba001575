// Digit grouping: commas between the groups of three integral digits of
// the decimal conversions of int, long, float and double, as vpr and the
// defaults of vin show them; never for char, string, short, unsigned short
// or hexadecimal, never in decimals or an exponent, never in literal text.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "case_name.hpp"
#include "console.hpp"
#include "printed.hpp"
#include "slot.hpp"

namespace {

using testing_support::Slot;

using testing_support::printed;

// Has no digits to group, so it must come through as plain text, both as a printed value and as a
// default.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Adds nothing to the gtest base: it binds PrintCase as the parameter type and gives TEST_P and
// the instantiation below the one suite name they must share.
class Grouping : public ::testing::TestWithParam<PrintCase> {};

TEST_P(Grouping, WritesExactlyTheseBytes) {
  const PrintCase c = GetParam();
  // The whole output is compared, so padding, units and literal text count as much as the commas.
  EXPECT_EQ(printed(c.slot, c.spec), c.written);
}

// Commas go in after the conversion has padded its number, so a field can outgrow its width:
// "%8ld" of 1234567 first gives one blank and seven digits, then two commas make ten characters. A
// minus sign or a blank is not a digit, so -123 stays whole. In "%x u" the type comes from the u
// in the text after the conversion, yet the digits are hexadecimal and 1234 gets no comma. The int
// cases use 16-bit slots and the long ones 32-bit slots, matching the sizes behind "d" and "ld".
INSTANTIATE_TEST_SUITE_P(
    Values, Grouping,
    ::testing::Values(PrintCase{"int", Slot::of(std::int16_t{1234}), "d", "1,234"},
                      PrintCase{"int_negative", Slot::of(std::int16_t{-1234}), "d", "-1,234"},
                      PrintCase{"sign_gets_no_comma", Slot::of(std::int16_t{-123}), "d", "-123"},
                      PrintCase{"three_digits", Slot::of(std::int16_t{123}), "d", "123"},
                      PrintCase{"int_five_digits", Slot::of(std::int16_t{12345}), "d", "12,345"},
                      PrintCase{"unsigned", Slot::of(std::uint16_t{65535}), "u", "65,535"},
                      PrintCase{"long", Slot::of(std::int32_t{-2147483647 - 1}), "ld", "-2,147,483,648"},
                      PrintCase{"unsigned_long", Slot::of(std::uint32_t{4294967295U}), "lu", "4,294,967,295"},
                      PrintCase{"width_not_preserved", Slot::of(std::int32_t{1234567}), "%8ld", " 1,234,567"},
                      PrintCase{"blank_gets_no_comma", Slot::of(std::int16_t{123}), "%5d", "  123"},
                      PrintCase{"left_justified", Slot::of(std::int32_t{1234567}), "%-8ld|", "1,234,567 |"},
                      PrintCase{"units_after", Slot::of(std::int16_t{1234}), "d in", "1,234 in"},
                      PrintCase{"decimals", Slot::of(1234567.891), "lf", "1,234,567.891"},
                      PrintCase{"decimals_never_grouped", Slot::of(1234.5678), "lf", "1,234.5678"},
                      PrintCase{"small_fraction", Slot::of(0.0001234), "lf", "0.0001234"},
                      PrintCase{"decimals_units_after", Slot::of(1234.5), "lf in", "1,234.5 in"},
                      PrintCase{"sixteen_digits", Slot::of(1e15), "lf", "1,000,000,000,000,000"},
                      PrintCase{"float", Slot::of(1234.5F), "f", "1,234.5"},
                      PrintCase{"exponent_never_grouped", Slot::of(0.125), "le", "125 E-3"},
                      PrintCase{"exponent_form_kilo", Slot::of(47000.0), "le", "47 E3"},
                      PrintCase{"exponent_form_large", Slot::of(1e20), "lg", "100 E18"},
                      PrintCase{"exponent_four_digits", Slot::of(5e-310), "le", "500 E-312"},
                      // Only the digits the conversion printed: literal text around it,
                      // digits and points included, is never changed.
                      PrintCase{"point_after_number", Slot::of(std::int32_t{1234567}), "%ld m.", "1,234,567 m."},
                      PrintCase{"digits_before_number", Slot::of(std::int32_t{1234567}), "No.%ld", "No.1,234,567"},
                      PrintCase{"digits_after_number", Slot::of(std::int16_t{1234}), "%d 2024", "1,234 2024"},
                      PrintCase{"point_before_number", Slot::of(1234.5), "v.1 %.1lf", "v.1 1,234.5"},
                      // Never for char, string, short and unsigned short, nor hexadecimal.
                      PrintCase{"short", Slot::of(std::int16_t{12345}), "hd", "12345"},
                      PrintCase{"unsigned_short", Slot::of(std::uint16_t{65535}), "hu", "65535"},
                      PrintCase{"char", Slot::of('7'), "c", "7"},
                      PrintCase{"string", Slot::text("1234567"), "s", "1234567"},
                      PrintCase{"hexadecimal", Slot::of(std::uint16_t{0x1234}), "%x u", "1234 u"},
                      PrintCase{"no_digit", Slot::of(infinity), "lf", "inf"}),
    testing_support::case_name);

TEST(DigitGrouping, HasNoLengthLimit) {
  const std::string grouped = printed(Slot::of(1e300), "lf");
  // 1e300 has 301 integral digits: one leading digit and 100 groups of three, each with a comma
  // before it, so 301 + 100 = 401.
  EXPECT_EQ(grouped.size(), 401U);
  // With a single leading digit the first comma is at index 1, and each later one is four further
  // on, the last at 397 with three digits after it.
  for (std::size_t i = 1; i < grouped.size(); i += 4) {
    EXPECT_EQ(grouped[i], ',') << i;
  }
}

TEST(DigitGrouping, ReachesTheDefaultsThatVinShows) {
  // The default is a double whatever the specification, as vin takes it; the bare newline answers
  // the prompt without a value, so the text returned is the prompt alone.
  const auto shown = [](const char* spec, double default_value) {
    Slot slot;
    return testing_support::on_console("\n", [&] { console_io::vin("Q", slot.address(), spec, default_value, ""); });
  };
  // The default is cut to the slot's 16 bits before it is shown: the low bits of -1 are 65535,
  // which then gets its comma.
  EXPECT_EQ(shown("u", -1.0), "Q [65,535] ? ");
  EXPECT_EQ(shown("ld", 70000), "Q [70,000] ? ");
  EXPECT_EQ(shown("lf", 1234567.5), "Q [1,234,567.5] ? ");
  EXPECT_EQ(shown("le", 0.0125), "Q [12.5 E-3] ? ");
  // An unsigned short stays ungrouped here too, and 40000, above the signed limit of 32767, must
  // not turn negative.
  EXPECT_EQ(shown("hu", 40000), "Q [40000] ? ");
  // The e in "feet" asks for engineering notation, but infinity keeps its text: no exponent is
  // added, and the units still follow inside the brackets.
  EXPECT_EQ(shown("lf feet", infinity), "Q [inf feet] ? ");
}

}  // namespace
