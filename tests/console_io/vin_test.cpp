#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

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

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

constexpr double char_default = 90;  // 'Z'
constexpr double int_default = 999;
constexpr double double_default = 9.5;
constexpr const char* string_before = "before";

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, ScanByTheConsolesRules) {
  const AnswerCase c = GetParam();
  const std::string line = std::string(c.line) + "\n";
  EXPECT_EQ(ask(line.c_str(), "c", char_default).slot.as<char>(), c.as_char);
  EXPECT_EQ(ask(line.c_str(), "d", int_default).slot.as<std::int16_t>(), c.as_int);
  EXPECT_EQ(ask(line.c_str(), "lf", double_default).slot.as<double>(), c.as_double);
  EXPECT_STREQ(ask(line.c_str(), "s", 0, Slot::text(string_before)).slot.c_str(), c.as_string);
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

void PrintTo(const StoreCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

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

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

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

// Reading answer lines: one line a question, whatever the line holds.
TEST(AnswerLines, EachQuestionReadsItsOwnLine) {
  using namespace std::string_literals;
  const std::string thirty_nine(39, 'y');
  const std::string input = "12\r\n"s + std::string(45, 'x') + "\n" + "ab\0cd\n"s + "  spaced  \r\n" + "a\rb\n" +
                            thirty_nine + "\r\n" + thirty_nine + "z\r\n" + "last";
  Slot texts[9];
  for (Slot& text : texts) {
    text = Slot::text("before");
  }
  Slot number = Slot::of(std::int16_t{0});
  on_console(input, [&] {
    for (Slot& text : texts) {
      console_io::vin("Q", text.address(), "s", 0, "");
    }
    console_io::vin("N", number.address(), "d", 31, "");
  });
  EXPECT_STREQ(texts[0].c_str(), "12");                          // CR LF reads as LF
  EXPECT_STREQ(texts[1].c_str(), std::string(39, 'x').c_str());  // the rest of the line is dropped
  EXPECT_STREQ(texts[2].c_str(), "ab");                          // a NUL ends the answer
  EXPECT_STREQ(texts[3].c_str(), "  spaced  ");                  // nothing trimmed
  EXPECT_STREQ(texts[4].c_str(), "a\rb");                        // only a CR before the LF goes
  EXPECT_STREQ(texts[5].c_str(), thirty_nine.c_str());
  EXPECT_STREQ(texts[6].c_str(), thirty_nine.c_str());
  EXPECT_STREQ(texts[7].c_str(), "last");    // no final newline needed
  EXPECT_STREQ(texts[8].c_str(), "before");  // after the end: unchanged
  EXPECT_EQ(number.as<std::int16_t>(), 31);  // after the end: the default
}

// However long the last line, with its newline or without, it is read
// into the same fixed room and cut there.
TEST(AnswerLines, LinesOfEveryLengthNearTheCut) {
  for (std::size_t length = 1; length < 64; ++length) {
    for (const char* end : {"\n", "\r\n", ""}) {
      Slot text = Slot::text("before");
      const std::string line(length, 'w');
      on_console(line + end, [&] { console_io::vin("Q", text.address(), "s", 0, ""); });
      EXPECT_STREQ(text.c_str(), line.substr(0, 39).c_str()) << length << " " << std::strlen(end);
    }
  }
}

TEST(AnswerLines, StringSlotNeverTakesMoreThan39Characters) {
  Slot text = Slot::text("");
  std::memset(text.bytes + 40, 0x5a, sizeof text.bytes - 40);
  const std::string line(1000, 'q');
  on_console(line + "\n", [&] { console_io::vin("Q", text.address(), "s", 0, ""); });
  EXPECT_EQ(std::strlen(text.c_str()), 39U);
  for (std::size_t i = 40; i < sizeof text.bytes; ++i) {
    EXPECT_EQ(text.bytes[i], 0x5a) << i;
  }
}

}  // namespace

// The cut at 39 bytes never splits a UTF-8 character: one that would be split
// is dropped whole. Bytes that are not UTF-8 are cut where they stand.
TEST(AnswerLines, CutKeepsWholeUtf8Characters) {
  struct Cut {
    std::string line;
    std::string kept;
  };
  std::string e_acute_25;
  for (int i = 0; i < 25; ++i) {
    e_acute_25 += "\xc3\xa9";
  }
  const std::string a36(36, 'a');
  const std::string a37(37, 'a');
  const std::string a38(38, 'a');
  for (const Cut& cut : {
           Cut{e_acute_25, e_acute_25.substr(0, 38)},              // 19 of the 25
           Cut{a37 + "\xe2\x82\xac", a37},                         // a euro sign split after 2 of its 3 bytes
           Cut{a38 + "\xe2\x82\xac", a38},                         // ... after 1
           Cut{a36 + "\xe2\x82\xac" + "z", a36 + "\xe2\x82\xac"},  // ending at the cut, it stays
           Cut{a36 + "\xf0\x9f\x98\x80", a36},                     // four bytes, split after 3
           Cut{a38 + "\xff\xa9", a38 + "\xff"},                    // no UTF-8 lead byte
           Cut{a37 + "\x80\x80\x80\x80", a37 + "\x80\x80"},        // continuations with no lead
           Cut{a38 + "\xc3" + "x", a38 + "\xc3"},                  // a lead byte that nothing continues
           Cut{a36 + "\xc3\xa9\xa9\xa9", a36 + "\xc3\xa9\xa9"},    // a sequence longer than its lead says
           Cut{a37 + "\xf0\x9f\x98" + "x", a37 + "\xf0\x9f"},      // four announced, three there: not UTF-8
           Cut{a38 + "\xe2\x82", a38 + "\xe2"},                    // the line ends inside the sequence
       }) {
    Slot text = Slot::text("before");
    on_console(cut.line + "\n", [&] { console_io::vin("Q", text.address(), "s", 0, ""); });
    EXPECT_EQ(std::string(text.c_str()), cut.kept) << cut.line;
  }
}

// How a caller tells an answer from the end of input: C's end-of-file flag.
TEST(AnswerLines, EndOfInputIsSeenInTheEndOfFileFlag) {
  struct Ask {
    std::int16_t stored;
    bool at_end;
  };
  std::vector<Ask> asked;
  on_console("1\n2", [&] {
    for (int i = 0; i < 3; ++i) {
      std::int16_t value = 0;
      console_io::vin("Q", &value, "d", 9, "");
      asked.push_back(Ask{value, std::feof(stdin) != 0});
    }
  });
  ASSERT_EQ(asked.size(), 3U);
  EXPECT_EQ(asked[0].stored, 1);
  EXPECT_FALSE(asked[0].at_end);
  EXPECT_EQ(asked[1].stored, 2);  // the last line, without its newline
  EXPECT_TRUE(asked[1].at_end);
  EXPECT_EQ(asked[2].stored, 9);  // no answer at all: the default
  EXPECT_TRUE(asked[2].at_end);
}
