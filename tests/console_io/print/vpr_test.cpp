/*
 * Checks, byte for byte, what vpr writes to standard output for a label, a value and a
 * specification. Tables pair a slot holding the value's bytes with a specification and the
 * expected text, and one parameterized test runs their rows through a helper that captures the
 * output. Refused specifications take the same path, since their error text arrives on standard
 * output too. Separate tests build the texts that are too long for a table. The last test compares
 * vpr_into with vpr itself, so there vpr's own output is the reference.
 */
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <ostream>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "case_name.hpp"
#include "console.hpp"
#include "slot.hpp"

namespace {

using testing_support::Slot;

// Returns all that the call wrote to standard output, value and error text alike, so a refusal can
// be compared just as a printed value is. The slot is only borrowed and outlives the call, which
// reads the value through its address.
std::string printed(const char* label, const Slot& slot, const char* spec) {
  return testing_support::capturing_stdout([&] { console_io::vpr(label, slot.address(), spec); });
}

// One row of a table. The slot's address looks the same for a double, a short or a string, so the
// specification alone tells vpr how to read the bytes, and the two have to agree on the type.
struct PrintCase {
  const char* name;
  // An empty label writes the value alone, while "D" with 0.203 gives "D = 0.203". A percent sign
  // in the label is plain text.
  const char* label;
  // Integer slots are made with fixed widths, 16 bits for the int and short letters and 32 for the
  // long ones. A bare literal such as 5 would give Slot::of a value of the platform's int width
  // instead, which need not match "d".
  Slot slot;
  // Conversion and type can come from different places in the text. In "x d" the x asks for
  // hexadecimal and the d after it names the type int, so -1 in 16 bits prints as "ffff d", with
  // the d still in the output. On its own "x" names no type and is refused.
  const char* spec;
  // A width counts the text without its commas: 1234567 under "%8ld" is padded to 8 characters and
  // gains two commas, which makes 10. Padding zeros are grouped like other digits, so -42 under
  // "%05d" is "-0042" and then "-0,042". The short types stay ungrouped: 65535 prints as "65535"
  // under "hu" but as "65,535" under "u".
  const char* written;
};

// Holds no state of its own. The five tables below share it, and each needs a prefix of its own to
// instantiate the same suite again.
class Printing : public ::testing::TestWithParam<PrintCase> {};

// The whole output is compared, so a stray newline, blank or label fails the row. vpr ends a value
// with no newline of its own: "d" gives "0" and "d\n" gives "0\n". A refusal must come before the
// label is written, since the row with label "D" and specification "x" expects the two error lines
// alone.
TEST_P(Printing, WritesExactlyTheseBytes) {
  const PrintCase c = GetParam();
  EXPECT_EQ(printed(c.label, c.slot, c.spec), c.written);
}

// Floats and doubles without "%": the fewest decimals that reproduce them,
// the type letter, and the text after it.
INSTANTIATE_TEST_SUITE_P(Decimals, Printing,
                         ::testing::Values(PrintCase{"default_zero", "", Slot::of(0.0), "lf", "0"},
                                           PrintCase{"default_wire", "", Slot::of(0.04), "lf", "0.04"},
                                           PrintCase{"default_inside", "", Slot::of(0.203), "lf", "0.203"},
                                           PrintCase{"label", "D", Slot::of(0.203), "lf", "D = 0.203"},
                                           PrintCase{"label_is_data", "50%d", Slot::of(0.5), "lf", "50%d = 0.5"},
                                           PrintCase{"negative", "", Slot::of(-0.04), "lf", "-0.04"},
                                           PrintCase{"near_whole", "", Slot::of(2.0000000004), "lf", "2"},
                                           PrintCase{"below_tolerance", "", Slot::of(4e-10), "lf", "0"},
                                           PrintCase{"ten_digits", "", Slot::of(3.14159265358979), "lg", "3.141592654"},
                                           PrintCase{"float_tenth", "", Slot::of(0.1F), "f", "0.1"},
                                           PrintCase{"float_123", "", Slot::of(123.456F), "f", "123.456"},
                                           PrintCase{"width_dropped", "", Slot::of(0.203), "8.2lf", "0.203"},
                                           PrintCase{"text_after_letter", "", Slot::of(0.203), "lf in", "0.203 in"},
                                           PrintCase{"newline_after", "", Slot::of(0.203), "lf\n", "0.203\n"},
                                           PrintCase{"newline_before", "", Slot::of(0.203), "\nlf", "0.203\n"},
                                           PrintCase{"upper_fixed", "", Slot::of(0.25), "lF", "0.25"},
                                           PrintCase{"general", "", Slot::of(1234567.0), "lg", "1,234,567"}),
                         testing_support::case_name);

// With "%" the specification is the whole printing format.
INSTANTIATE_TEST_SUITE_P(
    Formats, Printing,
    ::testing::Values(PrintCase{"precision_kept", "", Slot::of(0.203), "%.2lf", "0.20"},
                      PrintCase{"long_double_modifier_replaced", "", Slot::of(0.203), "%.3Lf", "0.203"},
                      PrintCase{"literal_around", "", Slot::of(0.203), "D=%.3lf in", "D=0.203 in"},
                      PrintCase{"percent_literal", "", Slot::of(std::int16_t{5}), "%d%%", "5%"},
                      PrintCase{"flags_width", "", Slot::of(std::int16_t{42}), "%-+5d|", "+42  |"},
                      PrintCase{"zero_padding", "", Slot::of(std::int16_t{-42}), "%05d", "-0,042"},
                      PrintCase{"hexadecimal_unsigned", "", Slot::of(std::uint16_t{255}), "%#x u", "0xff u"},
                      PrintCase{"float_flags", "", Slot::of(2.5F), "%+08.2f", "+0,002.50"},
                      PrintCase{"string_precision", "", Slot::text("abcdef"), "%.2s", "ab"},
                      PrintCase{"string_width", "", Slot::text("ab"), "%-4s|", "ab  |"},
                      PrintCase{"char_width", "", Slot::of('A'), "%3c", "  A"}),
    testing_support::case_name);

// Each type read at its own width and handed over as the formatter expects.
INSTANTIATE_TEST_SUITE_P(
    Types, Printing,
    ::testing::Values(PrintCase{"char", "", Slot::of('A'), "c", "A"},
                      PrintCase{"wide_char_modifier_replaced", "", Slot::of('B'), "lc", "B"},
                      PrintCase{"char_then_text", "", Slot::of('5'), "cm", "5m"},
                      PrintCase{"string", "", Slot::text("spring"), "s", "spring"},
                      PrintCase{"string_is_data", "", Slot::text("50%d%n"), "s", "50%d%n"},
                      PrintCase{"wide_string_modifier_replaced", "", Slot::text("abc"), "ls", "abc"},
                      PrintCase{"string_then_text", "", Slot::text("x"), "s ft", "x ft"},
                      PrintCase{"short", "", Slot::of(std::int16_t{-32768}), "hd", "-32768"},
                      PrintCase{"unsigned_short", "", Slot::of(std::uint16_t{65535}), "hu", "65535"},
                      PrintCase{"int", "", Slot::of(std::int16_t{0}), "d", "0"},
                      PrintCase{"int_newline", "", Slot::of(std::int16_t{0}), "d\n", "0\n"},
                      PrintCase{"int_units", "", Slot::of(std::int16_t{12}), "d in", "12 in"},
                      PrintCase{"unsigned", "", Slot::of(std::uint16_t{65535}), "u", "65,535"},
                      PrintCase{"long", "", Slot::of(std::int32_t{-2147483647 - 1}), "ld", "-2,147,483,648"},
                      PrintCase{"unsigned_long", "", Slot::of(std::uint32_t{4294967295U}), "lu", "4,294,967,295"},
                      PrintCase{"long_width", "", Slot::of(std::int32_t{1234567}), "%8ld", " 1,234,567"}),
    testing_support::case_name);

// Every integer conversion for every integer type: d and i print the slot's
// value, o, u, x and X its bits at the slot's width (16 bits for short and
// int, 32 for long). Only decimal conversions are grouped.
INSTANTIATE_TEST_SUITE_P(
    IntegerConversions, Printing,
    ::testing::Values(
        PrintCase{"hex_of_minus_one", "", Slot::of(std::int16_t{-1}), "x d", "ffff d"},
        PrintCase{"hex_of_int", "", Slot::of(std::int16_t{255}), "x d", "ff d"},
        PrintCase{"upper_hex_of_int", "", Slot::of(std::int16_t{4095}), "%X d", "FFF d"},
        PrintCase{"octal_of_int", "", Slot::of(std::int16_t{8}), "o d", "10 d"},
        PrintCase{"unsigned_of_int", "", Slot::of(std::int16_t{-2}), "%u d", "65,534 d"},
        PrintCase{"hex_of_short", "", Slot::of(std::int16_t{-1}), "%hx hd", "ffff hd"},
        PrintCase{"hex_of_long", "", Slot::of(std::int32_t{-1}), "%lx ld", "ffffffff ld"},
        PrintCase{"octal_of_long", "", Slot::of(std::int32_t{-2147483647 - 1}), "%lo ld", "20000000000 ld"},
        PrintCase{"signed_of_unsigned", "", Slot::of(std::uint16_t{65535}), "%d u", "65,535 u"},
        PrintCase{"signed_of_unsigned_short", "", Slot::of(std::uint16_t{65535}), "%i hu", "65535 hu"},
        PrintCase{"signed_of_unsigned_long", "", Slot::of(std::uint32_t{4294967295U}), "%ld lu", "4,294,967,295 lu"},
        PrintCase{"plus_flag_signed_of_unsigned", "", Slot::of(std::uint16_t{7}), "%+d u", "+7 u"},
        PrintCase{"alternate_hex_of_long", "", Slot::of(std::int32_t{-1}), "%#lX ld", "0XFFFFFFFF ld"},
        PrintCase{"alternate_flag_on_unsigned_refused", "", Slot::of(std::int16_t{1}), "%#u d", "vpr ERROR\n"},
        PrintCase{"plus_flag_on_hex_refused", "", Slot::of(std::uint16_t{1}), "%+x u", "vpr ERROR\n"}),
    testing_support::case_name);

// What names no type, or cannot be made to fit the value, is refused.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Printing,
    ::testing::Values(PrintCase{"no_type", "D", Slot::of(0.203), "x", "cf ERROR\nvpr ERROR\n"},
                      PrintCase{"empty", "D", Slot::of(0.203), "", "cf ERROR\nvpr ERROR\n"},
                      PrintCase{"no_conversion_letter", "", Slot::text("abc"), "l", "vpr ERROR\n"},
                      PrintCase{"float_letter_for_char", "", Slot::of('a'), "lf cm", "vpr ERROR\n"},
                      PrintCase{"float_letter_for_string", "", Slot::text("a"), "lf sec", "vpr ERROR\n"},
                      PrintCase{"no_directive", "", Slot::of(std::int16_t{1}), "%%d", "vpr ERROR\n"},
                      PrintCase{"two_directives", "", Slot::of(std::int16_t{1}), "%d %d", "vpr ERROR\n"},
                      PrintCase{"count_directive", "", Slot::of(std::int16_t{1}), "%n%d", "vpr ERROR\n"},
                      PrintCase{"count_conversion", "", Slot::of(std::int16_t{1}), "%hn d", "vpr ERROR\n"},
                      PrintCase{"star_width", "", Slot::of(std::int16_t{1}), "%*d", "vpr ERROR\n"},
                      PrintCase{"star_precision", "", Slot::of(0.5), "%.*f", "vpr ERROR\n"},
                      PrintCase{"trailing_percent", "", Slot::of(std::int16_t{1}), "%d%", "vpr ERROR\n"},
                      PrintCase{"int_letter_for_float", "", Slot::of(0.5), "%d ft", "vpr ERROR\n"},
                      PrintCase{"pointer", "", Slot::of(std::int16_t{1}), "%p d", "vpr ERROR\n"},
                      PrintCase{"hex_float", "", Slot::of(0.5), "%a f", "vpr ERROR\n"},
                      PrintCase{"integer_before_letter", "", Slot::of(std::int16_t{1}), "\nd", "vpr ERROR\n"},
                      PrintCase{"char_precision", "", Slot::of('a'), "%.2c", "vpr ERROR\n"},
                      PrintCase{"char_zero_flag", "", Slot::of('a'), "%05c", "vpr ERROR\n"},
                      PrintCase{"int_alternate_form", "", Slot::of(std::int16_t{1}), "%#d", "vpr ERROR\n"},
                      PrintCase{"width_three_digits", "", Slot::of(std::int16_t{1}), "%100d", "vpr ERROR\n"},
                      PrintCase{"precision_three_digits", "", Slot::of(0.5), "%.100f", "vpr ERROR\n"}),
    testing_support::case_name);

// Every value prints whole: no text of a fixed size cuts it, and every
// integral digit is grouped.
TEST(PrintingCapacity, HugeValuesPrintEveryDigit) {
  const std::string huge = printed("", Slot::of(1e300), "lf");
  // 1e300 has 301 integral digits, and (301 - 1) / 3 = 100 commas are added to them.
  EXPECT_EQ(huge.size(), 301U + 100U);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // digits are those of the double nearest to 1e300, not a 1 followed by zeros.
  EXPECT_EQ(huge.rfind("1,000,000,000,000,000,052,504,760,255,204,420,248,704,468,581,108,159", 0), 0U);
  // Six groups of a comma and three digits make the 24 characters, which shows that the tail is
  // neither cut nor filled with zeros.
  EXPECT_EQ(huge.substr(huge.size() - 24), ",386,865,459,400,540,160");

  const std::string most_negative = printed("", Slot::of(-DBL_MAX), "lf");
  // DBL_MAX has 309 integral digits, 310 characters with the sign. The first group is a full three
  // digits, so there are 102 commas and none follows the sign.
  EXPECT_EQ(most_negative.size(), 310U + 102U);
  EXPECT_EQ(most_negative.rfind("-179,769,313,486,231,570,814,527,423,731,704,356,798", 0), 0U);

  // Two digits are the most a width or precision may have. The text is far longer than 99, so
  // nothing is padded, and the plus flag changes nothing on a negative value.
  const std::string widest = printed("", Slot::of(-DBL_MAX), "%-+99.99lf");
  // Sign, 309 digits, point and 99 decimals make 410 characters; the 102 commas belong to the
  // integral digits alone.
  EXPECT_EQ(widest.size(), 410U + 102U);
  EXPECT_EQ(widest.substr(widest.size() - 100), "." + std::string(99, '0'));
}

// The caller's text may stand after the value or before it, so both places are tried. The blank
// after "lf" belongs to the trailing text, which is why it appears between 0.5 and the units.
TEST(PrintingCapacity, LongCallerTextIsWrittenWhole) {
  const std::string units(500, 'n');
  const std::string spec = "lf " + units;
  EXPECT_EQ(printed("", Slot::of(0.5), spec.c_str()), "0.5 " + units);
  const std::string label(300, 'L');
  EXPECT_EQ(printed(label.c_str(), Slot::of(std::int16_t{7}), "d"), label + " = 7");
}

// These values have no digits to group and no decimals to count, so the bare word comes out, with
// its sign when negative.
TEST(PrintingValuesThatAreNoNumber, KeepTheFormattersText) {
  EXPECT_EQ(printed("", Slot::of(std::numeric_limits<double>::infinity()), "lf"), "inf");
  EXPECT_EQ(printed("", Slot::of(-std::numeric_limits<float>::infinity()), "f"), "-inf");
  EXPECT_EQ(printed("", Slot::of(std::numeric_limits<double>::quiet_NaN()), "lf"), "nan");
}

}  // namespace

namespace {

// vpr_into puts into a text what vpr writes without a label, and nothing
// where vpr would refuse or the text would not fit.
TEST(PrintingIntoText, IsWhatVprWrites) {
  // A row stores no expected text: both functions print it and the results are compared.
  struct Case {
    Slot slot;
    const char* spec;
  };
  for (const Case& c : {Case{Slot::of(0.047244094488188976), "lf"}, Case{Slot::of(1234567.891), "lf"},
                        Case{Slot::of(0.0125), "le"}, Case{Slot::of(std::int32_t{-2147483647 - 1}), "ld"},
                        Case{Slot::of(std::int16_t{7}), "%5d|"}, Case{Slot::of(1e300), "lf"}}) {
    // The longest row, 1e300, takes 401 characters and a terminator. With less room than that
    // vpr_into would return 0 and the row would fail.
    char text[1024];
    const std::size_t length = console_io::vpr_into(text, sizeof text, c.slot.address(), c.spec);
    // Building the string from the returned length checks the count together with the bytes. The
    // terminator is checked apart because the length leaves it out.
    EXPECT_EQ(std::string(text, length), printed("", c.slot, c.spec)) << c.spec;
    EXPECT_EQ(text[length], '\0');
  }
  // Filled beforehand, so the empty text expected below must come from the call. Pi to nine
  // decimals is 3.141592654, 11 characters and a terminator, which 8 bytes cannot hold; the text
  // is not cut to fit.
  char small[8] = "xxxxxxx";
  const double pi = 3.141592653589793;
  EXPECT_EQ(console_io::vpr_into(small, sizeof small, &pi, "lf"), 0U);
  EXPECT_STREQ(small, "");
  char text[40] = "xxx";
  EXPECT_EQ(console_io::vpr_into(text, sizeof text, &pi, "x"), 0U);  // no type, and no "cf ERROR"
  EXPECT_STREQ(text, "");
  // A string gives 0 here, although vpr prints one under "s".
  EXPECT_EQ(console_io::vpr_into(text, sizeof text, "spring", "s"), 0U);
  // A size of 0 leaves no room even for the terminator, so only the returned length is checked.
  EXPECT_EQ(console_io::vpr_into(text, 0, &pi, "lf"), 0U);
}

}  // namespace
