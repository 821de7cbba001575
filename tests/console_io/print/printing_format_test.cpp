// A caller's printing format taken apart: the literal text around its one
// directive, the directive's flags, width, precision and conversion with
// the length modifier dropped; what cannot be made to fit the value is
// refused. And a number's layout to the directive's width.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "case_name.hpp"
#include "print/printing_format.hpp"

namespace {

using console_io::detail::ArgumentKind;
using console_io::detail::PrintingFormat;

struct FormatCase {
  const char* name;
  const char* spec;
  bool taken;
  const char* before;
  const char* flags;
  int width;
  int precision;
  char conversion;
  const char* after;
};

PrintingFormat taken_apart(const char* spec, bool& taken) {
  PrintingFormat format;
  taken = std::string_view(spec).find('%') != std::string_view::npos
              ? console_io::detail::take_apart_format(spec, format)
              : console_io::detail::take_apart_conversion(spec, format);
  return format;
}

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, AreTakenApartOrRefused) {
  const FormatCase c = GetParam();
  bool taken = false;
  const PrintingFormat format = taken_apart(c.spec, taken);
  ASSERT_EQ(taken, c.taken);
  if (!taken) {
    return;
  }
  EXPECT_EQ(format.before, c.before);
  EXPECT_STREQ(format.directive.flags, c.flags);
  EXPECT_EQ(format.directive.width, c.width);
  EXPECT_EQ(format.directive.precision, c.precision);
  EXPECT_EQ(format.directive.conversion, c.conversion);
  EXPECT_EQ(format.after, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Specifications, Formats,
    ::testing::Values(FormatCase{"letters_alone", "lf", true, "", "", -1, -1, 'f', ""},
                      FormatCase{"letters_and_units", "d in", true, "", "", -1, -1, 'd', " in"},
                      FormatCase{"whole_directive", "%-+8.3lf", true, "", "-+", 8, 3, 'f', ""},
                      FormatCase{"text_around", "D=%5hu mm\n", true, "D=", "", 5, -1, 'u', " mm\n"},
                      FormatCase{"percent_kept_as_written", "%d%%", true, "", "", -1, -1, 'd', "%%"},
                      FormatCase{"precision_without_digits", "%.f", true, "", "", -1, 0, 'f', ""},
                      FormatCase{"two_digit_counts", "%99.99le", true, "", "", 99, 99, 'e', ""},
                      FormatCase{"three_digit_width", "%100d", false, "", "", -1, -1, '\0', ""},
                      FormatCase{"second_directive", "%d %d", false, "", "", -1, -1, '\0', ""},
                      FormatCase{"no_directive", "%%", false, "", "", -1, -1, '\0', ""},
                      FormatCase{"percent_at_end", "%", false, "", "", -1, -1, '\0', ""}),
    testing_support::case_name);

// A directive fits only the kinds of value its conversion is defined for,
// with the flags C defines for it; "*" and "%n" fit none.
TEST(Directives, FitTheirKindOfValue) {
  struct Fit {
    const char* spec;
    ArgumentKind kind;
    bool fits;
  };
  for (const Fit& fit :
       {Fit{"%d", ArgumentKind::signed_integer, true}, Fit{"%d", ArgumentKind::floating, false},
        Fit{"%x", ArgumentKind::unsigned_integer, true}, Fit{"%f", ArgumentKind::floating, true},
        Fit{"%f", ArgumentKind::signed_integer, false}, Fit{"%s", ArgumentKind::text, true},
        Fit{"%c", ArgumentKind::character, true}, Fit{"%+u", ArgumentKind::unsigned_integer, false},
        Fit{"%.3c", ArgumentKind::character, false}, Fit{"%#g", ArgumentKind::floating, true},
        Fit{"%#d", ArgumentKind::signed_integer, false}, Fit{"%*d", ArgumentKind::signed_integer, false},
        Fit{"%n", ArgumentKind::signed_integer, false}}) {
    bool taken = false;
    const PrintingFormat format = taken_apart(fit.spec, taken);
    ASSERT_TRUE(taken) << fit.spec;
    EXPECT_EQ(console_io::detail::fits(format.directive, fit.kind), fit.fits) << fit.spec;
  }
}

// The layout C gives a number: blanks before, or after with "-", or zeros
// after the sign with "0".
TEST(Layout, PadsAsC) {
  struct Padded {
    const char* spec;
    const char* lead;
    const char* digits;
    const char* laid_out;
  };
  for (const Padded& padded :
       {Padded{"%6d", "-", "42", "   -42"}, Padded{"%-6d", "-", "42", "-42   "}, Padded{"%06d", "-", "42", "-00042"},
        Padded{"%2d", "-", "42", "-42"}, Padded{"%d", "", "42", "42"}}) {
    bool taken = false;
    const PrintingFormat format = taken_apart(padded.spec, taken);
    ASSERT_TRUE(taken) << padded.spec;
    char text[16] = {};
    const std::size_t length =
        console_io::detail::lay_out(format.directive, console_io::detail::flag_bits(format.directive), padded.lead, 0,
                                    padded.digits, true, text, sizeof text);
    EXPECT_EQ(std::string(text, length), padded.laid_out) << padded.spec;
  }
  // What does not fit is not written.
  bool taken = false;
  const PrintingFormat wide = taken_apart("%20d", taken);
  char small[8] = "kept";
  EXPECT_EQ(console_io::detail::lay_out(wide.directive, 0, "", 0, "42", true, small, sizeof small), 0U);
  EXPECT_STREQ(small, "kept");
}

}  // namespace
