// The floating-point directives against the C formatter, which is the
// oracle: every flag, widths and precisions from none to 99, each
// conversion letter, over every class of double, huge and subnormal ones,
// infinities and NaNs among them.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <console_io/console_io.hpp>

#include "c_directive.hpp"
#include "double_bits.hpp"
#include "print/float_directives.hpp"

namespace {

using console_io::detail::Directive;

// The empty length modifier fits a plain double, which is how by_the_c_formatter passes the value.
std::string composed(const Directive& directive) { return testing_support::c_directive(directive, ""); }

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
std::string by_the_c_formatter(const Directive& directive, double value) {
  // Room for the longest text without padding: DBL_MAX has 309 whole digits, so with a sign, the
  // point and 99 decimals it takes 410 characters, and snprintf does not cut it short.
  char text[1024];
  std::snprintf(text, sizeof text, composed(directive).c_str(), value);
  return text;
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// The string is built from the returned length, not up to a terminator, so a wrong count fails the
// comparison as surely as a wrong digit. A refusal, length 0, gives an empty string, which no
// floating-point conversion of the C formatter equals.
std::string by_the_library(const Directive& directive, double value) {
  char text[1024];
  const std::size_t length = console_io::detail::write_float_directive(directive, value, text, sizeof text);
  return std::string(text, length);
}

using testing_support::from_bits;

// The classes of double a printer meets.
std::vector<double> sample_values(std::mt19937_64& random) {
  // Some of these are exact ties in binary and round to even: at no decimals 0.5, 1.5 and 2.5 give
  // 0, 2 and 2, and 0.125 at two gives 0.12. Others only look like ties: 0.15 is stored slightly
  // below its decimal, so one decimal gives 0.1, while 0.05 is stored slightly above and gives 0.1
  // too. 9007199254740993.0 is 2^53 + 1, which no double holds, so the literal becomes
  // 9007199254740992.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                1.5,
                                2.5,
                                0.125,
                                0.375,
                                1e-5,
                                9.5,
                                0.05,
                                0.15,
                                0.25,
                                99.5,
                                999999.5,
                                0.203,
                                0.04,
                                1.25,
                                3.141592653589793,
                                1234567.891,
                                299792.458,
                                9.999999999999999e22,
                                1e23,
                                DBL_MAX,
                                -DBL_MAX,
                                DBL_MIN,
                                5e-324,
                                -5e-324,
                                2.2250738585072009e-308,
                                9007199254740993.0,
                                18446744073709551616.0,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_real_distribution<double> large(1.0, 1e6);
  for (int i = 0; i < 200; ++i) {
    values.push_back(unit(random));
    values.push_back(large(random));
    // Shifting out 11 of the 64 bits leaves 53, as many as a double's significand holds, so the
    // conversion is exact.
    values.push_back(static_cast<double>(random() >> 11));                               // integers up to 2^53
    values.push_back(from_bits(random()));                                               // any bit pattern
    // The mask clears the sign and the exponent and keeps the 52 fraction bits.
    values.push_back(from_bits(random() & 0x000FFFFFFFFFFFFFULL));                       // subnormals
    // The exponent added runs from 60 to 1019. Near the top the product can pass DBL_MAX and
    // become infinity, which is compared like any other value.
    values.push_back(std::ldexp(large(random), 60 + static_cast<int>(random() % 960)));  // huge
  }
  return values;
}

TEST(FloatDirectives, WriteWhatTheCFormatterWrites) {
  // One generator draws the values first and the directives after them, so an added or removed
  // draw in sample_values changes every later trial.
  std::mt19937_64 random(20261224);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  const std::vector<double> values = sample_values(random);
  for (const char conversion : {'e', 'E', 'f', 'F', 'g', 'G'}) {
    for (int trial = 0; trial < 4000; ++trial) {
      const Directive directive = testing_support::random_directive(random, conversion, {4, 3, 20});
      const double value = values[random() % values.size()];
      ASSERT_EQ(by_the_library(directive, value), by_the_c_formatter(directive, value))
          << composed(directive) << " of " << std::hexfloat << value;
    }
  }
}

// Every value at every precision, each conversion without flags: the
// rounding of the exact digits, ties and carries among them.
TEST(FloatDirectives, RoundTheExactDigitsAsC) {
  std::mt19937_64 random(53);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  const std::vector<double> values = sample_values(random);
  for (const double value : values) {
    for (const char conversion : {'e', 'f', 'g'}) {
      // Steps by 1 up to 20, then by 13: 33, 46, 59, 72, 85 and 98. The close steps cover the
      // precisions where most samples still have digits to round; the wide ones reach the long
      // tails of exact digits.
      for (int precision = 0; precision <= 99; precision += (precision < 20 ? 1 : 13)) {
        Directive directive;
        directive.conversion = conversion;
        directive.precision = precision;
        ASSERT_EQ(by_the_library(directive, value), by_the_c_formatter(directive, value))
            << composed(directive) << " of " << std::hexfloat << value;
      }
    }
  }
}

// "%#g" of a value that rounding carries from P whole digits into the next
// power of ten: the C library writes no decimals ("1.e+02"), and so does
// the library.
TEST(FloatDirectives, KeepTheCLibrarysHashGAtACarry) {
  struct Case {
    int precision;
    double value;
    const char* text;
  };
  // 99.99 at precision 2 has two whole digits and rounds to 100, whose exponent 2 is no longer
  // below the precision, so the exponent form is taken and its decimal is missing. 999.96 at
  // precision 2 needs the exponent form before any rounding and keeps its zero, "1.0e+03". 99.99
  // at precision 3 also carries, but exponent 2 is below 3, so it stays fixed, "100.".
  for (const Case& c :
       {Case{2, 99.99, "1.e+02"}, Case{3, 999.96, "1.e+03"}, Case{6, 999999.7, "1.e+06"}, Case{2, 999.96, "1.0e+03"},
        Case{3, 99.99, "100."}, Case{1, 9.96, "1.e+01"}, Case{2, 9.96, "10."}, Case{2, -99.99, "-1.e+02"}}) {
    Directive directive;
    directive.flags[0] = '#';
    directive.precision = c.precision;
    directive.conversion = 'g';
    EXPECT_EQ(by_the_library(directive, c.value), c.text) << composed(directive) << " of " << c.value;
    // The literal text pins the library's output; this second check ties it to the C library the
    // test runs with, and fails alone if that one writes the carry differently.
    EXPECT_EQ(by_the_library(directive, c.value), by_the_c_formatter(directive, c.value));
  }
}

TEST(FloatDirectives, WriteNothingBeyondTheirRoom) {
  // With no precision set, 'f' writes six decimals: "0.500000" is 8 characters and needs a ninth
  // byte for its terminator.
  Directive directive;
  directive.conversion = 'f';
  // Filled beforehand so that the check below shows a refusal empties the buffer rather than
  // leaving it as it was.
  char text[8] = "unused";
  EXPECT_EQ(console_io::detail::write_float_directive(directive, 0.5, text, sizeof text), 0U);
  EXPECT_STREQ(text, "");
  char room[9];
  EXPECT_EQ(console_io::detail::write_float_directive(directive, 0.5, room, sizeof room), 8U);
  EXPECT_STREQ(room, "0.500000");
}

// The public fixed writer: "%.*f" for 0 to 20 decimals, nothing beyond.
TEST(FloatDirectives, FixedIntoWritesWhatPrintfWrites) {
  std::mt19937_64 random(20261226);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  const std::vector<double> values = sample_values(random);
  for (int decimals = 0; decimals <= 20; ++decimals) {
    for (const double v : values) {
      // The longest text here is -DBL_MAX with 20 decimals: a sign, 309 digits, the point and 20
      // more, 331 characters and the terminator.
      char ours[400];
      char theirs[400];
      const std::size_t length = console_io::fixed_into(ours, sizeof ours, v, decimals);
      std::snprintf(theirs, sizeof theirs, "%.*f", decimals, v);
      // Compares up to the terminator, so fixed_into has to end its text itself; the returned
      // length, checked next, leaves the terminator out.
      ASSERT_STREQ(ours, theirs) << decimals << " " << std::hexfloat << v;
      ASSERT_EQ(length, std::strlen(theirs));
    }
  }
  char text[8] = "unused";
  // 21 is the first count of decimals past the accepted range and -1 the first below it; both are
  // refused although the first would also not fit in 8 bytes.
  EXPECT_EQ(console_io::fixed_into(text, sizeof text, 0.5, 21), 0U);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(console_io::fixed_into(text, sizeof text, 0.5, -1), 0U);
  EXPECT_EQ(console_io::fixed_into(text, sizeof text, 1234.5, 3), 0U);  // "1234.500" and its end need 9
  EXPECT_STREQ(text, "");
  // Exactly the 8 characters and the terminator, so a bounds check that is one byte too strict
  // fails here.
  char room[9];
  EXPECT_EQ(console_io::fixed_into(room, sizeof room, 1234.5, 3), 8U);
  EXPECT_STREQ(room, "1234.500");
}

}  // namespace
