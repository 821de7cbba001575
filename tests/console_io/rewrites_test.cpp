// The two rewrites of the value text: engineering notation of float and
// double values whose text holds an "e" or "E", and digit grouping.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "case_name.hpp"
#include "console.hpp"
#include "slot.hpp"

namespace {

using testing_support::Slot;

// A row pairs a stored value and a spec with the complete text vpr must write for them. Both
// suites below share this type, so an engineering row and a grouping row are checked in exactly
// the same way.
struct RewriteCase {
  // Becomes part of the GoogleTest test name, so it has to be unique within its suite and made of
  // letters, digits and underscores only.
  const char* name;
  // The argument's C++ type has to fit the spec beside it, because vpr is handed only an address
  // and the spec: 16-bit integers go with d and u, 32-bit ones with ld and lu, float with e and f,
  // double with le, lg and lf.
  Slot slot;
  // Takes two shapes: a bare conversion with optional text after it, as in "le in", or a format
  // containing "%", as in "D=%le", where literal text may also stand in front.
  const char* spec;
  // Compared as a whole string, so padding blanks, signs and literal text count as much as the
  // digits.
  const char* written;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RewriteCase; without it a failure would show the row as raw bytes.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

// The empty first argument leaves nothing in the captured output but the value text, which is why
// the expected strings carry no label.
std::string printed(const Slot& slot, const char* spec) {
  return testing_support::capturing_stdout([&] { console_io::vpr("", slot.address(), spec); });
}

class Rewrites : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrites, WriteExactlyTheseBytes) {
  const RewriteCase c = GetParam();
  EXPECT_EQ(printed(c.slot, c.spec), c.written);
}

constexpr double infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    EngineeringNotation, Rewrites,
    ::testing::Values(RewriteCase{"milli", Slot::of(0.0125), "le", "12.5 E-3"},
                      RewriteCase{"milli_float", Slot::of(0.0125F), "e", "12.5 E-3"},
                      RewriteCase{"sign_on_mantissa", Slot::of(-0.0125), "le", "-12.5 E-3"},
                      RewriteCase{"kilo", Slot::of(123456.0), "le", "123.456 E3"},
                      RewriteCase{"kilo_float", Slot::of(123456.0F), "e", "123.456 E3"},
                      RewriteCase{"whole_mantissa", Slot::of(47000.0), "le", "47 E3"},
                      RewriteCase{"capital_letter_asked", Slot::of(0.5), "lE", "500 E-3"},
                      RewriteCase{"mantissa_gets_own_decimals", Slot::of(1.5e-12), "le", "1.5 E-12"},
                      RewriteCase{"general_form_chose_exponent", Slot::of(1e20), "lg", "100 E18"},
                      RewriteCase{"general_form_chose_fixed", Slot::of(1234567.0), "lg", "1,234,567"},
                      RewriteCase{"double_precision", Slot::of(12345678.0), "le", "12.345678 E6"},
                      RewriteCase{"single_precision", Slot::of(12345678.0F), "e", "12.345677 E6"},
                      RewriteCase{"text_after_letter", Slot::of(0.0125), "le in", "12.5 E-3 in"},
                      RewriteCase{"trigger_in_text_after", Slot::of(12.34), "lf feet", "12.34 E0 feet"},
                      RewriteCase{"fixed_text_not_rewritten", Slot::of(0.0125), "lf", "0.0125"},
                      RewriteCase{"large_mantissa_exponent", Slot::of(DBL_MAX), "le", "179.769313486 E306"},
                      // Values the steps leave open: zero, no number, the subnormals.
                      RewriteCase{"zero", Slot::of(0.0), "le", "0 E0"},
                      RewriteCase{"negative_zero", Slot::of(-0.0), "le", "0 E0"},
                      RewriteCase{"zero_text_after", Slot::of(0.0F), "e in", "0 E0 in"},
                      RewriteCase{"infinity_kept", Slot::of(infinity), "le", "inf"},
                      RewriteCase{"minus_infinity_kept", Slot::of(-infinity), "lE", "-INF"},
                      RewriteCase{"infinity_trigger_after", Slot::of(infinity), "lf feet", "inf feet"},
                      RewriteCase{"not_a_number_kept", Slot::of(std::numeric_limits<double>::quiet_NaN()), "le", "nan"},
                      RewriteCase{"subnormal", Slot::of(5e-310), "le", "500 E-312"},
                      RewriteCase{"smallest_subnormal", Slot::of(DBL_TRUE_MIN), "le", "4.940656458 E-324"},
                      RewriteCase{"smallest_normal", Slot::of(DBL_MIN), "le", "22.250738585 E-309"},
                      RewriteCase{"float_subnormal", Slot::of(1e-45F), "e", "1.4012985 E-45"},
                      // With "%", only the number the conversion printed is replaced; the
                      // trigger still looks at the whole text.
                      RewriteCase{"format_literal_before", Slot::of(0.0125), "D=%le", "D=12.5 E-3"},
                      RewriteCase{"format_literal_after", Slot::of(0.0125), "%.2le in", "12.5 E-3 in"},
                      RewriteCase{"format_precision_unused", Slot::of(0.0125), "%+12.1le", "12.5 E-3"},
                      RewriteCase{"format_trigger_before", Slot::of(12.5), "Speed %lf", "Speed 12.5 E0"}),
    testing_support::case_name);

// Commas are counted leftwards from the end of the whole part; signs, blanks and decimals are not
// counted, so -123 stays as it is. Padding is applied before the commas go in: "%8ld" pads 1234567
// to eight characters, and two commas then make it ten. The spec decides, not the stored type: the
// same 16-bit 12345 is grouped under d and left alone under hd.
INSTANTIATE_TEST_SUITE_P(
    DigitGrouping, Rewrites,
    ::testing::Values(RewriteCase{"int", Slot::of(std::int16_t{1234}), "d", "1,234"},
                      RewriteCase{"int_negative", Slot::of(std::int16_t{-1234}), "d", "-1,234"},
                      RewriteCase{"sign_gets_no_comma", Slot::of(std::int16_t{-123}), "d", "-123"},
                      RewriteCase{"three_digits", Slot::of(std::int16_t{123}), "d", "123"},
                      RewriteCase{"int_five_digits", Slot::of(std::int16_t{12345}), "d", "12,345"},
                      RewriteCase{"unsigned", Slot::of(std::uint16_t{65535}), "u", "65,535"},
                      RewriteCase{"long", Slot::of(std::int32_t{-2147483647 - 1}), "ld", "-2,147,483,648"},
                      RewriteCase{"unsigned_long", Slot::of(std::uint32_t{4294967295U}), "lu", "4,294,967,295"},
                      RewriteCase{"width_not_preserved", Slot::of(std::int32_t{1234567}), "%8ld", " 1,234,567"},
                      RewriteCase{"blank_gets_no_comma", Slot::of(std::int16_t{123}), "%5d", "  123"},
                      RewriteCase{"left_justified", Slot::of(std::int32_t{1234567}), "%-8ld|", "1,234,567 |"},
                      RewriteCase{"units_after", Slot::of(std::int16_t{1234}), "d in", "1,234 in"},
                      RewriteCase{"decimals", Slot::of(1234567.891), "lf", "1,234,567.891"},
                      RewriteCase{"decimals_never_grouped", Slot::of(1234.5678), "lf", "1,234.5678"},
                      RewriteCase{"small_fraction", Slot::of(0.0001234), "lf", "0.0001234"},
                      RewriteCase{"decimals_units_after", Slot::of(1234.5), "lf in", "1,234.5 in"},
                      RewriteCase{"sixteen_digits", Slot::of(1e15), "lf", "1,000,000,000,000,000"},
                      RewriteCase{"float", Slot::of(1234.5F), "f", "1,234.5"},
                      RewriteCase{"exponent_never_grouped", Slot::of(0.125), "le", "125 E-3"},
                      RewriteCase{"exponent_form_kilo", Slot::of(47000.0), "le", "47 E3"},
                      RewriteCase{"exponent_form_large", Slot::of(1e20), "lg", "100 E18"},
                      RewriteCase{"exponent_four_digits", Slot::of(5e-310), "le", "500 E-312"},
                      // Only the digits the conversion printed: literal text around it,
                      // digits and points included, is never changed.
                      RewriteCase{"point_after_number", Slot::of(std::int32_t{1234567}), "%ld m.", "1,234,567 m."},
                      RewriteCase{"digits_before_number", Slot::of(std::int32_t{1234567}), "No.%ld", "No.1,234,567"},
                      RewriteCase{"digits_after_number", Slot::of(std::int16_t{1234}), "%d 2024", "1,234 2024"},
                      RewriteCase{"point_before_number", Slot::of(1234.5), "v.1 %.1lf", "v.1 1,234.5"},
                      // Never for char, string, short and unsigned short, nor hexadecimal.
                      RewriteCase{"short", Slot::of(std::int16_t{12345}), "hd", "12345"},
                      RewriteCase{"unsigned_short", Slot::of(std::uint16_t{65535}), "hu", "65535"},
                      RewriteCase{"char", Slot::of('7'), "c", "7"},
                      RewriteCase{"string", Slot::text("1234567"), "s", "1234567"},
                      RewriteCase{"hexadecimal", Slot::of(std::uint16_t{0x1234}), "%x u", "1234 u"},
                      RewriteCase{"no_digit", Slot::of(infinity), "lf", "inf"}),
    testing_support::case_name);

// 1e300 in fixed notation has 301 digits, which take 100 commas and give 401 characters.
TEST(DigitGrouping, HasNoLengthLimit) {
  const std::string grouped = printed(Slot::of(1e300), "lf");
  EXPECT_EQ(grouped.size(), 401U);
  // As 301 is one more than a multiple of three, the first group is a single digit, and commas
  // fall at 1, 5, 9 and so on up to 397. The size check above is still needed, since an output of
  // one character or none would skip this loop.
  for (std::size_t i = 1; i < grouped.size(); i += 4) {
    EXPECT_EQ(grouped[i], ',') << i;
  }
}

// Here the value text comes from the prompt vin writes, with the default passed as a double and
// converted to the spec's type before it is shown.
TEST(DigitGrouping, ReachesTheDefaultsThatVinShows) {
  const auto shown = [](const char* spec, double default_value) {
    Slot slot;
    // The empty line answers the prompt, and the written prompt is what gets compared.
    return testing_support::on_console("\n", [&] { console_io::vin("Q", slot.address(), spec, default_value, ""); });
  };
  // -1 wraps modulo 65536 in a 16-bit unsigned, giving 65535, which is then grouped.
  EXPECT_EQ(shown("u", -1.0), "Q [65,535] ? ");
  EXPECT_EQ(shown("ld", 70000), "Q [70,000] ? ");
  EXPECT_EQ(shown("lf", 1234567.5), "Q [1,234,567.5] ? ");
  EXPECT_EQ(shown("le", 0.0125), "Q [12.5 E-3] ? ");
  EXPECT_EQ(shown("hu", 40000), "Q [40000] ? ");
  // The "e" in "feet" sets off the engineering rewrite, yet infinity keeps its word and the unit
  // stays.
  EXPECT_EQ(shown("lf feet", infinity), "Q [inf feet] ? ");
}

}  // namespace
