// How vin takes an answer, and what it says of it: the value stored and
// the vin_result returned, for each way an answer can be read.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>

#include "case_name.hpp"
#include "console.hpp"

namespace {

using console_io::taken_as;
using console_io::vin_result;

struct TakenCase {
  const char* name;
  const char* spec;
  const char* units;
  std::string input;  // what stdin holds
  double value;       // what the slot holds after, as a double
  taken_as taken;
  bool converted;
  const char* unit;
  bool ambiguous_comma;
  const char* number;
  const char* text;
};

// The slot's value after one question, as a double, with its vin_result.
template <typename Value>
double asked(const TakenCase& c, vin_result& answer) {
  Value value{};
  testing_support::on_console(c.input, [&] { console_io::vin("Q", &value, c.spec, 0.04, c.units, &answer); });
  return static_cast<double>(value);
}

// The same answer given as a text: its line without the end.
template <typename Value>
double given(const TakenCase& c, vin_result& answer) {
  Value value{};
  const std::string line = c.input.substr(0, c.input.find('\n'));
  console_io::vin_given(line.c_str(), &value, c.spec, 0.04, c.units, &answer);
  return static_cast<double>(value);
}

// The slot's value after the answer was taken, asked or given.
template <template <typename> class Take>
double taken_into(const TakenCase& c, vin_result& answer) {
  switch (console_io::classify(c.spec)) {
    case console_io::code_char:
      return Take<signed char>::from(c, answer);
    case console_io::code_int:
      return Take<std::int16_t>::from(c, answer);
    case console_io::code_unsigned:
      return Take<std::uint16_t>::from(c, answer);
    case console_io::code_unsigned_long:
      return Take<std::uint32_t>::from(c, answer);
    case console_io::code_float:
      return Take<float>::from(c, answer);
    default:
      return Take<double>::from(c, answer);
  }
}

template <typename Value>
struct Asked {
  static double from(const TakenCase& c, vin_result& answer) { return asked<Value>(c, answer); }
};
template <typename Value>
struct Given {
  static double from(const TakenCase& c, vin_result& answer) { return given<Value>(c, answer); }
};

void expect_taken_as_the_case_says(const TakenCase& c, double value, const vin_result& answer) {
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(answer.taken, c.taken);
  EXPECT_EQ(answer.converted, c.converted);
  EXPECT_STREQ(answer.unit, c.unit);
  EXPECT_EQ(answer.ambiguous_comma, c.ambiguous_comma);
  EXPECT_STREQ(answer.number, c.number);
  EXPECT_STREQ(answer.text, c.text);
}

class TakenAnswers : public ::testing::TestWithParam<TakenCase> {};

TEST_P(TakenAnswers, AreTakenAsTheySay) {
  const TakenCase c = GetParam();
  vin_result answer;
  expect_taken_as_the_case_says(c, taken_into<Asked>(c, answer), answer);
  EXPECT_EQ(answer.as_typed(), c.taken == taken_as::typed && !c.converted && !c.ambiguous_comma && *c.text == '\0');
}

// A text given instead of a line typed (a value on a command line) is
// taken by the same rules, to the same value and the same vin_result.
TEST_P(TakenAnswers, AreTakenAlikeWhenGivenAsAText) {
  const TakenCase c = GetParam();
  if (c.taken == taken_as::default_for_no_input) {
    GTEST_SKIP() << "a given text is never missing";
  }
  vin_result answer;
  answer.taken = taken_as::refused;  // whatever it held before is not kept
  expect_taken_as_the_case_says(c, taken_into<Given>(c, answer), answer);
}

constexpr taken_as typed = taken_as::typed;
constexpr double inch_of_mm = 1 / 25.4;

INSTANTIATE_TEST_SUITE_P(
    Ways, TakenAnswers,
    ::testing::Values(
        // The defaults, and why.
        TakenCase{"empty", "lf", "in", "\n", 0.04, taken_as::default_for_empty, false, "", false, "", ""},
        TakenCase{"blanks", "lf", "in", " \t \n", 0.04, taken_as::default_for_empty, false, "", false, "", ""},
        TakenCase{"no_number", "lf", "in", "o.035\n", 0.04, taken_as::default_for_no_number, false, "", false, "",
                  "o.035"},
        TakenCase{"no_number_cut", "lf", "in", std::string(60, 'x') + "\n", 0.04, taken_as::default_for_no_number,
                  false, "", false, "", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        TakenCase{"half_sign", "lf", "in", "\xc2\xbd\n", 0.04, taken_as::default_for_no_number, false, "", false, "",
                  "\xc2\xbd"},
        TakenCase{"no_input", "lf", "in", "", 0.04, taken_as::default_for_no_input, false, "", false, "", ""},
        // Read as typed: nothing after the number, or the question's own unit.
        TakenCase{"plain", "lf", "in", "0.1\n", 0.1, typed, false, "", false, "", ""},
        TakenCase{"own_unit", "lf", "in", "0.035in\n", 0.035, typed, false, "", false, "", ""},
        TakenCase{"own_unit_spelt", "lf", "in", "0.035 Inches\n", 0.035, typed, false, "", false, "", ""},
        TakenCase{"own_unit_symbol", "lf", "in", "0.035\"\n", 0.035, typed, false, "", false, "", ""},
        TakenCase{"own_unit_fraction", "lf", "in", "1 1/4 in\n", 1.25, typed, false, "", false, "", ""},
        TakenCase{"own_unit_no_blank", "lf", "in", "3/8in\n", 0.375, typed, false, "", false, "", ""},
        TakenCase{"decimal_comma", "lf", "mm", "1,25\n", 1.25, typed, false, "", false, "", ""},
        TakenCase{"decimal_comma_zero", "lf", "in", "0,035\n", 0.035, typed, false, "", false, "", ""},
        // Converted from another unit.
        TakenCase{"millimetres", "lf", "in", "1.2mm\n", 12 * inch_of_mm / 10, typed, true, "mm", false, "1.2", ""},
        TakenCase{"millimetres_spelt", "lf", "in", "1.2 Millimeters\n", 12 * inch_of_mm / 10, typed, true, "mm", false,
                  "1.2", ""},
        TakenCase{"upper_case", "lf", "in", "10 MM\n", 100 * inch_of_mm / 10, typed, true, "mm", false, "10", ""},
        TakenCase{"inches_to_mm", "lf", "mm", "0.035in\n", 0.889, typed, true, "in", false, "0.035", ""},
        TakenCase{"inch_symbol_to_mm", "lf", "mm", "0.035\"\n", 0.889, typed, true, "in", false, "0.035", ""},
        TakenCase{"fraction_to_mm", "lf", "mm", "1 1/4 in\n", 31.75, typed, true, "in", false, "1 1/4", ""},
        TakenCase{"feet", "lf", "in", "1 ft\n", 12, typed, true, "ft", false, "1", ""},
        TakenCase{"foot_symbol", "lf", "in", "2'\n", 24, typed, true, "ft", false, "2", ""},
        TakenCase{"centimetres", "lf", "mm", "2.5cm\n", 25, typed, true, "cm", false, "2.5", ""},
        TakenCase{"engineering_metres", "lf", "mm", "12.5 E-3 m\n", 12.5, typed, true, "m", false, "12.5 E-3", ""},
        TakenCase{"converted_then_text", "lf", "in", "1.2 mm thick\n", 12 * inch_of_mm / 10, typed, true, "mm", false,
                  "1.2", "thick"},
        TakenCase{"float_rounded_once", "f", "in", "1.2mm\n", static_cast<double>(0x1.83060cp-5F), typed, true, "mm",
                  false, "1.2", ""},
        // Text left unread.
        TakenCase{"word_after", "lf", "in", "12 coils\n", 12, typed, false, "", false, "", "coils"},
        TakenCase{"no_unit_word", "lf", "in", "1.2 mmx\n", 1.2, typed, false, "", false, "", "mmx"},
        TakenCase{"unit_of_unknown_question", "lf", "coils", "5mm\n", 5, typed, false, "", false, "", "mm"},
        // A float is the decimal rounded once to a float, not through a double:
        // just above half the least subnormal, just above a float's halfway
        // point, exactly halfway (to even), and the range's end.
        TakenCase{"float_least_subnormal", "f", "in", "7.0064923216240854e-46\n", 0x1p-149, typed, false, "", false, "",
                  ""},
        TakenCase{"float_from_the_decimal", "f", "in", "0.00036393293703440577\n", 0x1.7d9c82p-12, typed, false, "",
                  false, "", ""},
        TakenCase{"float_above_halfway", "f", "in", "1.000000059604644775390625001\n", 0x1.000002p+0, typed, false, "",
                  false, "", ""},
        TakenCase{"float_halfway_to_even", "f", "in", "1.000000059604644775390625\n", 1, typed, false, "", false, "",
                  ""},
        TakenCase{"float_largest", "f", "in", "3.4028235677973366e38\n", 0x1.fffffep+127, typed, false, "", false, "",
                  ""},
        TakenCase{"float_beyond", "f", "in", "3.40282356779733662e38\n", HUGE_VAL, typed, false, "", false, "", ""},
        // What zero-padded printing writes reads back: a first group of zeros
        // groups where the comma is plainly a group's.
        TakenCase{"zero_padded_groups", "lf", "in", "000,620.843\n", 620.843, typed, false, "", false, "", ""},
        TakenCase{"zeros_then_groups", "lf", "in", "0,001,234\n", 1234, typed, false, "", false, "", ""},
        TakenCase{"zero_then_decimal_comma", "lf", "mm", "0,035\n", 0.035, typed, false, "", false, "", ""},
        // An integer in another unit is converted as a decimal is, then cut
        // toward zero as the integer's reading of a decimal is.
        TakenCase{"integer_in_other_unit", "d", "mm", "5 in\n", 127, typed, true, "in", false, "5", ""},
        TakenCase{"integer_in_feet", "d", "in", "1ft\n", 12, typed, true, "ft", false, "1", ""},
        TakenCase{"integer_from_a_decimal_in_feet", "d", "in", "-1.5 ft\n", -18, typed, true, "ft", false, "-1.5", ""},
        TakenCase{"integer_cut_toward_zero", "d", "in", "1 mm\n", 0, typed, true, "mm", false, "1", ""},
        // Beyond 2^53 the conversion is exact, then wrapped as the slot wraps:
        // 1e20 mm is 3937007874015748031.49... in, the typed integer's bits.
        TakenCase{"integer_beyond_a_double", "u", "in", "1e20mm\n", 57279, typed, true, "mm", false, "1e20", ""},
        TakenCase{"long_beyond_a_double", "lu", "in", "1e20mm\n", 1621090239, typed, true, "mm", false, "1e20", ""},
        TakenCase{"negative_beyond_a_double", "lu", "in", "-1e20mm\n", 2673877057, typed, true, "mm", false, "-1e20",
                  ""},
        TakenCase{"exponent_beyond_any_double", "u", "in", "1e400mm\n", 26317, typed, true, "mm", false, "1e400", ""},
        TakenCase{"digits_before_an_exponent", "lu", "in", "0.0000254e25mm\n", 2313682944, typed, true, "mm", false,
                  "0.0000254e25", ""},
        TakenCase{"just_below_a_whole_inch", "d", "in", "25.39999mm\n", 0, typed, true, "mm", false, "25.39999", ""},
        TakenCase{"a_fraction_of_a_foot", "d", "in", "1 1/4 ft\n", 15, typed, true, "ft", false, "1 1/4", ""},
        // A fraction's runs, leading zeros and all, beyond a double's digits.
        TakenCase{"a_long_fraction_in_metres", "lu", "in", "00000005000000000000000540/5440m\n", 3307181646, typed,
                  true, "m", false, "00000005000000000000000540/5440", ""},
        TakenCase{"integer_decimal_in_own_unit", "d", "in", "1.5 in\n", 1, typed, false, "", false, "", ".5 in"},
        TakenCase{"integer_own_unit", "d", "mm", "5 mm\n", 5, typed, false, "", false, "", ""},
        TakenCase{"integer_fraction_left", "d", "", "1.5\n", 1, typed, false, "", false, "", ".5"},
        TakenCase{"character_rest", "c", "", "abc\n", 'a', typed, false, "", false, "", "bc"},
        TakenCase{"after_groups", "lf", "in", "1,234,5\n", 1234, typed, false, "", true, "1,234", ",5"},
        // One digit group that might be a decimal comma.
        TakenCase{"ambiguous", "lf", "mm", "1,234\n", 1234, typed, false, "", true, "1,234", ""},
        TakenCase{"ambiguous_in_another_unit", "lf", "mm", "1,234 in\n", 31343.6, typed, true, "in", true, "1,234", ""},
        TakenCase{"two_groups_are_no_decimal", "lf", "mm", "1,234,567\n", 1234567, typed, false, "", false, "", ""},
        TakenCase{"group_and_point", "lf", "mm", "1,234.5\n", 1234.5, typed, false, "", false, "", ""},
        TakenCase{"integer_group", "d", "", "1,234\n", 1234, typed, false, "", false, "", ""}),
    testing_support::case_name);

// Whatever vpr shows reads back as the number it denotes, however long.
TEST(LongAnswers, AreReadWhole) {
  double value = 0;
  vin_result answer;
  testing_support::on_console("1,000,000,000,000,000,019,884,624,838,656\n",
                              [&] { console_io::vin("Q", &value, "lf", 0, "", &answer); });
  EXPECT_EQ(value, 1e30);
  EXPECT_TRUE(answer.as_typed());
  const std::string mebibyte = "0." + std::string(1 << 20, '0') + "25e1048577 in\nnext\n";
  testing_support::on_console(mebibyte, [&] { console_io::vin("Q", &value, "lf", 0, "mm", &answer); });
  EXPECT_EQ(value, 63.5);
  EXPECT_TRUE(answer.converted);
  // A fraction whose runs are beyond the double range is still their quotient.
  const std::string thirds = std::string(400, '1') + "/" + std::string(400, '3') + "\n";
  testing_support::on_console(thirds, [&] { console_io::vin("Q", &value, "lf", 0, "", &answer); });
  EXPECT_DOUBLE_EQ(value, 1.0 / 3);
}

// A number's line is read in pieces too: blanks after the number, and the
// CR of a CR LF, wherever the pieces end, are no text after it.
TEST(LongAnswers, EndWhereTheirLineEnds) {
  for (std::size_t blanks = 240; blanks < 4200; blanks += blanks < 270 ? 1 : blanks < 4080 ? 97 : 1) {
    double value = 0;
    double next = 0;
    vin_result answer;
    vin_result after;
    const std::string line = "0.25" + std::string(blanks, ' ') + "\r\n2\n";
    testing_support::on_console(line, [&] {
      console_io::vin("Q", &value, "lf", 0, "", &answer);
      console_io::vin("Q", &next, "lf", 0, "", &after);
    });
    EXPECT_EQ(value, 0.25) << blanks;
    EXPECT_TRUE(answer.as_typed()) << blanks;
    EXPECT_STREQ(answer.text, "") << blanks;
    EXPECT_EQ(next, 2) << blanks;
  }
}

TEST(RefusedSpecifications, SayNothingWasAsked) {
  double value = 7;
  vin_result answer;
  const std::string written =
      testing_support::on_console("1\n", [&] { console_io::vin("Q", &value, "x", 0, "", &answer); });
  EXPECT_EQ(written, "Q [cf ERROR\nVIN ERROR\n");
  EXPECT_EQ(answer.taken, taken_as::refused);
  EXPECT_EQ(value, 7);
}

TEST(GivenTexts, FillAStringSlotCutAsALineAndRefuseAMisfit) {
  char text[40] = "old";
  vin_result answer;
  console_io::vin_given("", text, "s", 0, "", &answer);
  EXPECT_EQ(answer.taken, taken_as::default_for_empty);
  EXPECT_STREQ(text, "old");
  const std::string long_text = std::string(38, 'a') + "\xc3\xa9";  // the cut would split the last character
  console_io::vin_given(long_text.c_str(), text, "s", 0, "", &answer);
  EXPECT_EQ(answer.taken, taken_as::typed);
  EXPECT_EQ(std::string(text), std::string(38, 'a'));
  double value = 7;
  console_io::vin_given("1", &value, "x", 0, "", &answer);
  EXPECT_EQ(answer.taken, taken_as::refused);
  EXPECT_EQ(value, 7);
  console_io::vin_given("1", &value, "lf", 0, "", nullptr);
  EXPECT_EQ(value, 1);
}

TEST(TextAnswers, SayWhetherTheTextWasKept) {
  char text[40] = "old";
  vin_result answer;
  testing_support::on_console("\n", [&] { answer = console_io::vin("Q", text, "s", 0, ""); });
  EXPECT_EQ(answer.taken, taken_as::default_for_empty);
  testing_support::on_console("", [&] { answer = console_io::vin("Q", text, "s", 0, ""); });
  EXPECT_EQ(answer.taken, taken_as::default_for_no_input);
  testing_support::on_console("new\n", [&] { answer = console_io::vin("Q", text, "s", 0, ""); });
  EXPECT_TRUE(answer.as_typed());
  EXPECT_STREQ(text, "new");
  std::string maker = "old";
  testing_support::on_console("", [&] { answer = console_io::vin("Maker", maker, ""); });
  EXPECT_EQ(answer.taken, taken_as::default_for_no_input);
  testing_support::on_console("Brenwick\n", [&] { answer = console_io::vin("Maker", maker, ""); });
  EXPECT_TRUE(answer.as_typed());
}

// An integer that does not fit its variable keeps the variable's width of
// low bits, as the C conversion does, and the vin_result says so with the
// number as typed: asked and given alike.
struct WrapCase {
  const char* name;
  const char* spec;
  const char* answer;
  long long value;  // what the variable holds after
  bool wrapped;
};

template <typename Value>
void expect_wrap(const WrapCase& c) {
  Value asked_value{};
  vin_result asked;
  testing_support::on_console(std::string(c.answer) + "\n",
                              [&] { console_io::vin("Q", &asked_value, c.spec, 0, "", &asked); });
  Value given_value{};
  vin_result given;
  console_io::vin_given(c.answer, &given_value, c.spec, 0, "", &given);
  for (const auto& [value, answer] : {std::pair{asked_value, asked}, std::pair{given_value, given}}) {
    EXPECT_EQ(static_cast<long long>(value), c.value);
    EXPECT_EQ(answer.taken, taken_as::typed);
    EXPECT_EQ(answer.wrapped, c.wrapped);
    EXPECT_EQ(answer.as_typed(), !c.wrapped);
    EXPECT_STREQ(answer.number, c.wrapped ? c.answer : "");
  }
}

class Wraps : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wraps, AreKeptToTheVariablesWidthAndSaidSo) {
  const WrapCase& c = GetParam();
  switch (console_io::classify(c.spec)) {
    case console_io::code_int:
      expect_wrap<std::int16_t>(c);
      break;
    case console_io::code_unsigned:
      expect_wrap<std::uint16_t>(c);
      break;
    case console_io::code_long:
      expect_wrap<std::int32_t>(c);
      break;
    default:
      expect_wrap<std::uint32_t>(c);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Integers, Wraps,
                         ::testing::Values(WrapCase{"int_largest", "d", "32767", 32767, false},
                                           WrapCase{"int_least", "d", "-32768", -32768, false},
                                           WrapCase{"int_above", "d", "32768", -32768, true},
                                           WrapCase{"int_65537", "d", "65537", 1, true},
                                           WrapCase{"int_minus_65535", "d", "-65535", 1, true},
                                           WrapCase{"int_grouped", "d", "65,536", 0, true},
                                           WrapCase{"unsigned_largest", "u", "65535", 65535, false},
                                           WrapCase{"unsigned_minus_1", "u", "-1", 65535, true},
                                           WrapCase{"unsigned_minus_0", "u", "-0", 0, false},
                                           WrapCase{"long_least", "ld", "-2147483648", -2147483648LL, false},
                                           WrapCase{"long_above", "ld", "2147483648", -2147483648LL, true},
                                           WrapCase{"unsigned_long_largest", "lu", "4294967295", 4294967295LL, false},
                                           WrapCase{"unsigned_long_above", "lu", "4294967297", 1, true},
                                           // 2^64 + 1: beyond 64 bits, its low bits still those of the number.
                                           WrapCase{"beyond_64_bits", "lu", "18446744073709551617", 1, true}),
                         testing_support::case_name);

}  // namespace
