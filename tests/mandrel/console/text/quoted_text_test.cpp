// Texts from outside made safe to show: control bytes, C1 controls and
// bytes that are no UTF-8 escaped in C's manner, whole characters kept,
// and a text too long for its room cut at a whole piece with "...", one
// that fits exactly kept whole.
#include <gtest/gtest.h>

#include <string>

#include "case_name.hpp"
#include "text/quoted_text.hpp"

namespace {

struct QuoteCase {
  const char* name;
  const char* text;
  int room;
  const char* quoted;
  int columns;
};

class Quoting : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quoting, EscapesAndCuts) {
  const QuoteCase c = GetParam();
  char quoted[4 * 40 + 4];
  const int columns = mandrel::quote_text(c.text, c.room, quoted);
  EXPECT_EQ(std::string(quoted), c.quoted);
  EXPECT_EQ(columns, c.columns);
  EXPECT_LE(columns, c.room);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Quoting,
    ::testing::Values(
        QuoteCase{"plain", "abc", 10, "abc", 3}, QuoteCase{"empty", "", 10, "", 0},
        QuoteCase{"escape_sequence", "\x1b]0;owned\a", 40, "\\e]0;owned\\a", 12},
        QuoteCase{"newline", "a\nb", 10, "a\\nb", 4},
        QuoteCase{"c1_byte",
                  "\x9b"
                  "31m",
                  10, "\\x9b31m", 7},
        QuoteCase{"delete", "\x7f", 10, "\\x7f", 4}, QuoteCase{"c1_in_utf8", "\xc2\x9b", 10, "\\xc2\\x9b", 8},
        QuoteCase{"letter_with_accent", "\xc3\xa9", 10, "\xc3\xa9", 1},
        QuoteCase{"overlong_form", "\xc0\xaf", 10, "\\xc0\\xaf", 8},
        QuoteCase{"surrogate", "\xed\xa0\x80", 20, "\\xed\\xa0\\x80", 12},
        QuoteCase{"lead_byte_alone",
                  "\xe2"
                  "x",
                  10, "\\xe2x", 5},
        QuoteCase{"cut_with_ellipsis", "abcdefghij", 6, "abc...", 6},
        QuoteCase{"fits_exactly", "abcdef", 6, "abcdef", 6}, QuoteCase{"one_column_over", "abcdefg", 6, "abc...", 6},
        QuoteCase{"ends_in_an_escape_that_fits", "abc\t", 5, "abc\\t", 5},
        QuoteCase{"ends_in_an_escape_one_over", "abcd\t", 5, "ab...", 5},
        QuoteCase{"cut_before_an_escape", "\t\t\t\t", 7, "\\t\\t...", 7},
        QuoteCase{"cut_at_a_whole_character", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 4, "\xc3\xa9...", 4},
        // Invisible characters that would hide or turn the text.
        QuoteCase{"zero_width_space",
                  "\xe2\x80\x8b"
                  "0.04",
                  20, "\\u200b0.04", 10},
        QuoteCase{"right_to_left_override",
                  "a\xe2\x80\xae"
                  "b",
                  20, "a\\u202eb", 8},
        QuoteCase{"byte_order_mark", "\xef\xbb\xbfx", 20, "\\ufeffx", 7},
        QuoteCase{"tag_character", "\xf3\xa0\x80\x81", 20, "\\U000e0001", 10},
        // Columns as a terminal shows them.
        QuoteCase{"chinese_two_columns_each", "\xe5\xbc\xb9\xe7\xb0\xa7", 4, "\xe5\xbc\xb9\xe7\xb0\xa7", 4},
        QuoteCase{"chinese_cut", "\xe5\xbc\xb9\xe7\xb0\xa7\xe5\xbc\xb9", 5, "\xe5\xbc\xb9...", 5},
        QuoteCase{"emoji_two_columns", "\xf0\x9f\x94\xa9x", 3, "\xf0\x9f\x94\xa9x", 3},
        QuoteCase{"combining_mark_no_column",
                  "e\xcc\x81"
                  "e\xcc\x81",
                  2,
                  "e\xcc\x81"
                  "e\xcc\x81",
                  2}),
    testing_support::case_name);

// Marks that take no column still take bytes: a run of them is cut where
// the caller's text (4 bytes a column) would overflow.
TEST(Quoting, BoundsTheBytesOfMarksThatTakeNoColumn) {
  std::string marks = "e";
  for (int i = 0; i < 200; ++i) {
    marks += "\xcc\x81";
  }
  char quoted[4 * 10 + 4];
  const int columns = mandrel::quote_text(marks.c_str(), 10, quoted);
  EXPECT_LE(std::string(quoted).size(), sizeof quoted - 1);
  EXPECT_EQ(std::string(quoted).substr(std::string(quoted).size() - 3), "...");
  EXPECT_LE(columns, 10);
}

}  // namespace
