// Reading an answer: what each conversion takes from a line (the basics),
// and answers as people write them: inch fractions for the floating-point
// types, digit groups for every numeric type, and the engineering form that
// vpr writes, read back as the number it denotes.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "console.hpp"
#include "read/answer_scan.hpp"

namespace {

template <typename Value>
Value answered(const char* spec, const std::string& answer, double default_value = -99) {
  Value value{};
  testing_support::on_console(answer + "\n", [&] { console_io::vin("Q", &value, spec, default_value, ""); });
  return value;
}

// The table of answers by type: what lands in a char, an int, a double and a
// string slot. The defaults are chosen to differ from every answer.
struct AnswerCase {
  const char* name;
  const char* line;
  char as_char;
  std::int16_t as_int;
  double as_double;
  const char* as_string;
};

constexpr double char_default = 90;  // 'Z'
constexpr double int_default = 999;
constexpr double double_default = 9.5;
constexpr const char* string_before = "before";

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, ScanByTheConsolesRules) {
  const AnswerCase c = GetParam();
  EXPECT_EQ(answered<char>("c", c.line, char_default), c.as_char);
  EXPECT_EQ(answered<std::int16_t>("d", c.line, int_default), c.as_int);
  EXPECT_EQ(answered<double>("lf", c.line, double_default), c.as_double);
  char text[40] = {};
  std::strcpy(text, string_before);
  testing_support::on_console(std::string(c.line) + "\n", [&] { console_io::vin("Q", text, "s", 0, ""); });
  EXPECT_STREQ(text, c.as_string);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Answers,
    ::testing::Values(
        AnswerCase{"empty", "", 'Z', 999, 9.5, "before"}, AnswerCase{"blanks", "   ", ' ', 999, 9.5, "   "},
        AnswerCase{"word", "abc", 'a', 999, 9.5, "abc"},
        AnswerCase{"number_then_word", "12abc", '1', 12, 12.0, "12abc"},
        AnswerCase{"exponent", "1e3", '1', 1, 1000.0, "1e3"}, AnswerCase{"leading_blank", " 42", ' ', 42, 42.0, " 42"},
        AnswerCase{"leading_tab", "\t42", '\t', 42, 42.0, "\t42"}, AnswerCase{"negative", "-7", '-', -7, -7.0, "-7"},
        AnswerCase{"explicit_plus", "+7", '+', 7, 7.0, "+7"}, AnswerCase{"decimal", "3.9", '3', 3, 3.9, "3.9"},
        AnswerCase{"point_first", ".5", '.', 999, 0.5, ".5"}, AnswerCase{"hexadecimal", "0x1A", '0', 0, 0.0, "0x1A"},
        AnswerCase{"leading_zero_not_octal", "010", '0', 10, 10.0, "010"},
        AnswerCase{"infinity_word", "inf", 'i', 999, 9.5, "inf"},
        AnswerCase{"not_a_number_word", "nan", 'n', 999, 9.5, "nan"}, AnswerCase{"sign_alone", "-", '-', 999, 9.5, "-"},
        AnswerCase{"point_alone", ".", '.', 999, 9.5, "."}, AnswerCase{"sign_point", "-.e5", '-', 999, 9.5, "-.e5"},
        AnswerCase{"second_item_ignored", "4 5", '4', 4, 4.0, "4 5"}),
    testing_support::case_name);

struct DecimalCase {
  const char* name;
  const char* answer;
  double value;
};

class DecimalAnswers : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalAnswers, ReadAsTheNumberTheyDenote) {
  const DecimalCase c = GetParam();
  EXPECT_EQ(answered<double>("lf", c.answer), c.value);
  EXPECT_EQ(answered<float>("f", c.answer), static_cast<float>(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DecimalAnswers,
    ::testing::Values(
        DecimalCase{"quarter", "1/4", 0.25}, DecimalCase{"negative_fraction", "-3/8", -0.375},
        DecimalCase{"whole_and_fraction", "1 1/4", 1.25}, DecimalCase{"tab_between", "1\t1/4", 1.25},
        DecimalCase{"hyphen_between", "1-1/4", 1.25}, DecimalCase{"negative_whole_and_fraction", "-1 1/4", -1.25},
        DecimalCase{"sixty_fourths", "2 3/64", 2.046875}, DecimalCase{"units_after", "5/16in", 0.3125},
        DecimalCase{"third", "1/3", 1.0 / 3}, DecimalCase{"decimal_over", "1.5/2", 1.5},
        // A run that rounds to even, and runs of 19 digits and of 20, either
        // side of the most a 64-bit word holds, leading zeros not counted.
        DecimalCase{"tie_above_two_to_53", "9007199254740993/1", 9007199254740992.0},
        // An exact tie written with decimals: halfway between two doubles,
        // to the even one, as the C library reads it.
        DecimalCase{"tie_with_decimals", "4147959740399325.75", 0x1.d791845bcfdbcp+51},
        DecimalCase{"nineteen_digits_over", "0009999999999999999999/3", 9999999999999999999.0 / 3},
        DecimalCase{"twenty_digits_over", "99999999999999999999/4", 1e20 / 4},
        DecimalCase{"zero_denominator", "1/0", 1}, DecimalCase{"no_denominator", "1/", 1},
        DecimalCase{"blanks_around_slash", "1 / 4", 1}, DecimalCase{"whole_blank_slash", "1 1 /4", 1},
        // A whole part is digits alone: leading zeros, but no group, point
        // or decimal comma.
        DecimalCase{"whole_with_leading_zeros", "007 1/4", 7.25}, DecimalCase{"grouped_whole", "1,234 1/2", 1234},
        DecimalCase{"whole_with_point", "1. 1/4", 1}, DecimalCase{"whole_with_decimal_comma", "2,5 1/4", 2.5},
        DecimalCase{"grouped", "150,000", 150000}, DecimalCase{"grouped_decimals", "1,234.5", 1234.5},
        DecimalCase{"grouped_millions", "-1,234,567.891", -1234567.891}, DecimalCase{"decimal_comma", "1,5", 1.5},
        DecimalCase{"decimal_comma_four_digits", "1,2345", 1.2345},
        DecimalCase{"decimal_comma_after_four_digits", "1234,567", 1234.567},
        DecimalCase{"decimal_comma_two_digits", "12,34", 12.34}, DecimalCase{"decimal_comma_zero", "0,8", 0.8},
        DecimalCase{"decimal_comma_not_a_group_after_zero", "0,035", 0.035},
        DecimalCase{"decimal_comma_exponent", "1,5e3", 1500}, DecimalCase{"one_group_is_a_group", "1,234", 1234},
        DecimalCase{"comma_after_groups_ends", "1,234,5", 1234}, DecimalCase{"comma_after_point_ends", "1.5,3", 1.5},
        DecimalCase{"comma_first_is_no_number", ",5", -99}, DecimalCase{"engineering_milli", "12.5 E-3", 0.0125},
        DecimalCase{"engineering_kilo", "123.456 E3", 123456}, DecimalCase{"engineering_grouped", "1,000 E3", 1e6},
        DecimalCase{"engineering_no_digits", "5 E", 5}, DecimalCase{"engineering_word", "5 Elephants", 5},
        DecimalCase{"engineering_small_e", "5 e3", 5}, DecimalCase{"engineering_plus", "5 E+3", 5},
        DecimalCase{"engineering_two_blanks", "5  E3", 5}),
    testing_support::case_name);

TEST(IntegerAnswers, ReadDigitGroupsButNoFractions) {
  EXPECT_EQ(answered<std::int32_t>("ld", "150,000"), 150000);
  EXPECT_EQ(answered<std::int32_t>("ld", "-2,147,483,648"), INT32_MIN);
  EXPECT_EQ(answered<std::uint32_t>("lu", "4,294,967,295"), 4294967295U);
  EXPECT_EQ(answered<std::int16_t>("d", "1/4"), 1);
  EXPECT_EQ(answered<std::int16_t>("d", "1,2345"), 1);
  EXPECT_EQ(answered<std::int16_t>("d", "12,34"), 12);
  EXPECT_EQ(answered<std::int16_t>("d", "1234,567"), 1234);
  EXPECT_EQ(answered<std::int32_t>("ld", "70,000 E3"), 70000);
  // No decimal comma in an integer: the groups as ever, a leading 0 included.
  EXPECT_EQ(answered<std::int16_t>("d", "0,035"), 35);
  EXPECT_EQ(answered<std::int16_t>("d", "1,5"), 1);
}

// What vin shows as a default, typed back as shown, stores that default.
TEST(AnswerForms, TheShownDefaultTypedBackIsTheDefault) {
  EXPECT_EQ(answered<std::int32_t>("ld", "100,000"), 100000);
  EXPECT_EQ(answered<double>("le", "12.5 E-3"), 0.0125);
  EXPECT_EQ(answered<double>("lf", "1,234,567.891"), 1234567.891);
  EXPECT_EQ(answered<double>("le", "-1 E24"), -1e24);
}

}  // namespace

namespace {

// Short decimals are converted without the C library, by one exact
// multiplication or division; every decimal must still come out as the
// correctly rounded double the C library's strtod gives. Digit counts and
// exponents on both sides of the exact case's limits (19 digits, 2^53,
// 10^22).
TEST(ShortDecimals, AreCorrectlyRoundedOnBothSidesOfTheExactCase) {
  std::mt19937_64 random(53);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::uniform_int_distribution<int> digit_count(1, 21);
  std::uniform_int_distribution<int> point_at(0, 21);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::string input;
  std::vector<std::string> answers;
  for (int i = 0; i < 5000; ++i) {
    std::string answer;
    const int digits = digit_count(random);
    const int point = point_at(random);
    for (int k = 0; k < digits; ++k) {
      if (k == point) {
        answer += '.';
      }
      answer += static_cast<char>('0' + random() % 10);
    }
    if (i % 2 == 0) {
      answer += "e" + std::to_string(exponent(random));
    }
    answers.push_back(answer);
    input += answer + "\n";
  }
  answers.emplace_back("9007199254740993");      // 2^53 + 1: above the exact case, rounds to even
  answers.emplace_back("9007199254740992e-22");  // 2^53 at 10^-22
  answers.emplace_back("1e22");
  answers.emplace_back("1e23");  // not a product of exact doubles
  answers.emplace_back("4.9406564584124654e-324");
  input += "9007199254740993\n9007199254740992e-22\n1e22\n1e23\n4.9406564584124654e-324\n";
  std::vector<double> stored(answers.size());
  testing_support::on_console(input, [&] {
    for (double& value : stored) {
      console_io::vin("Q", &value, "lf", -99, "");
    }
  });
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(stored[i], std::strtod(answers[i].c_str(), nullptr)) << answers[i];
  }
}

// Numbers far longer than the digits that matter: passed over a run at a
// time, past the 800 significant digits kept, past leading zeros, and
// next to the halfway points that a digit far down decides.
TEST(LongDecimals, AreCorrectlyRoundedHoweverLong) {
  const std::string zeros(900, '0');
  const std::vector<std::string> answers = {
      std::string(1000, '1') + ".5",
      std::string(1000, '9') + "e-990",
      "9007199254740993" + zeros,
      "9007199254740993." + zeros,
      "9007199254740993." + zeros + "1",
      "9007199254740993" + zeros + "1e-901",
      "9007199254740995" + zeros + "e-900",
      "0." + zeros + "123e905",
      zeros + "1.25",
      std::string(5000, '0') + "3." + std::string(5000, '7'),
      "0." + std::string(2000, '0'),
      std::string(799, '4') + "5" + std::string(40, '0') + "1e-800",
  };
  for (const std::string& answer : answers) {
    double value = 0;
    console_io::vin_result result;
    console_io::vin_given(answer.c_str(), &value, "lf", -99, "", &result);
    EXPECT_EQ(value, std::strtod(answer.c_str(), nullptr)) << answer.substr(0, 40) << "... of " << answer.size();
    EXPECT_TRUE(result.as_typed()) << answer.substr(0, 40);
  }
}

// An integer's low bits come from its last 64 digits, whatever stands
// before them; it wraps when it does not fit, not when zeros lead it.
TEST(LongIntegers, KeepTheirLowBits) {
  const std::vector<std::string> answers = {
      std::string(100, '0') + "4294967295",
      std::string(100, '0') + "4294967296",
      std::string(70, '9'),
      "1" + std::string(64, '0'),
      "1" + std::string(63, '0') + "7",
      std::string(3000, '5') + "123",
      std::string(60, '0') + "18446744073709551617",
  };
  for (const std::string& answer : answers) {
    std::uint64_t low = 0;  // the number modulo 2^64, digit by digit
    bool beyond_32_bits = false;
    bool beyond_64_bits = false;
    for (const char digit : answer) {
      const auto value = static_cast<std::uint64_t>(digit - '0');
      beyond_64_bits = beyond_64_bits || low > (UINT64_MAX - value) / 10;
      low = low * 10 + value;
      beyond_32_bits = beyond_32_bits || beyond_64_bits || low > 0xFFFFFFFFU;
    }
    std::uint64_t bits = 0;
    console_io::detail::Scanned scanned;
    ASSERT_TRUE(console_io::detail::scan_integer(answer.c_str(), bits, scanned));
    EXPECT_EQ(bits, low) << answer.substr(0, 40);
    EXPECT_EQ(scanned.beyond_64_bits, beyond_64_bits) << answer.substr(0, 40);
    std::uint32_t value = 0;
    console_io::vin_result result;
    console_io::vin_given(answer.c_str(), &value, "lu", 0, "", &result);
    EXPECT_EQ(value, static_cast<std::uint32_t>(low)) << answer.substr(0, 40);
    EXPECT_EQ(result.wrapped, beyond_32_bits) << answer.substr(0, 40);
  }
}

}  // namespace
