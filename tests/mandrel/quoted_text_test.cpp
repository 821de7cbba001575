// Texts from outside made safe to show: control bytes, C1 controls and
// bytes that are no UTF-8 escaped in C's manner, whole characters kept,
// and a text too long for its room cut at a whole piece with "...", one
// that fits exactly kept whole.
#include <gtest/gtest.h>

#include <string>

#include "case_name.hpp"
#include "quoted_text.hpp"

namespace {

// Passes short byte strings to quote_text and checks the text it writes and the number of columns
// it returns. The room is counted in columns, not bytes: an accented letter is two bytes in one
// column, while an escaped byte such as \x9b takes four columns.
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
  // The widest room in the table is 40 columns, and a UTF-8 character takes up to four bytes in
  // one column; the rest leaves space for the end of the string.
  char quoted[4 * 40 + 4];
  const int columns = mandrel::quote_text(c.text, c.room, quoted);
  EXPECT_EQ(std::string(quoted), c.quoted);
  EXPECT_EQ(columns, c.columns);
  // The dots of a cut text count against the room too.
  EXPECT_LE(columns, c.room);
}

// A text is cut only if the whole of it does not fit, and then three columns go to the dots.
// "abcd\t" needs 6 columns of 5, so 2 are left and "ab..." results; four tabs need 8 of 7, so 4
// are left, enough for two escapes. In lead_byte_alone the x does not continue the character, so
// it is kept and only the byte before it escaped. The c1_byte literal is split because a hex
// escape would otherwise take in the digits 31.
INSTANTIATE_TEST_SUITE_P(Texts, Quoting,
                         ::testing::Values(QuoteCase{"plain", "abc", 10, "abc", 3}, QuoteCase{"empty", "", 10, "", 0},
                                           QuoteCase{"escape_sequence", "\x1b]0;owned\a", 40, "\\e]0;owned\\a", 12},
                                           QuoteCase{"newline", "a\nb", 10, "a\\nb", 4},
                                           QuoteCase{"c1_byte",
                                                     "\x9b"
                                                     "31m",
                                                     10, "\\x9b31m", 7},
                                           QuoteCase{"delete", "\x7f", 10, "\\x7f", 4},
                                           QuoteCase{"c1_in_utf8", "\xc2\x9b", 10, "\\xc2\\x9b", 8},
                                           QuoteCase{"letter_with_accent", "\xc3\xa9", 10, "\xc3\xa9", 1},
                                           QuoteCase{"overlong_form", "\xc0\xaf", 10, "\\xc0\\xaf", 8},
                                           QuoteCase{"surrogate", "\xed\xa0\x80", 20, "\\xed\\xa0\\x80", 12},
                                           QuoteCase{"lead_byte_alone",
                                                     "\xe2"
                                                     "x",
                                                     10, "\\xe2x", 5},
                                           QuoteCase{"cut_with_ellipsis", "abcdefghij", 6, "abc...", 6},
                                           QuoteCase{"fits_exactly", "abcdef", 6, "abcdef", 6},
                                           QuoteCase{"one_column_over", "abcdefg", 6, "abc...", 6},
                                           QuoteCase{"ends_in_an_escape_that_fits", "abc\t", 5, "abc\\t", 5},
                                           QuoteCase{"ends_in_an_escape_one_over", "abcd\t", 5, "ab...", 5},
                                           QuoteCase{"cut_before_an_escape", "\t\t\t\t", 7, "\\t\\t...", 7},
                                           QuoteCase{"cut_at_a_whole_character",
                                                     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 4, "\xc3\xa9...", 4}),
                         testing_support::case_name);

}  // namespace
