#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "case_name.hpp"
#include "console.hpp"

namespace {

struct ClassifyCase {
  const char* spec;
  int code;
};

class Classification : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(Classification, GivesTheCodeAndWritesTheMessageOnlyForNoType) {
  const ClassifyCase c = GetParam();
  std::int8_t code = 99;
  const std::string written = testing_support::capturing_stdout([&] { code = console_io::cf(c.spec); });
  EXPECT_EQ(static_cast<int>(code), c.code);
  EXPECT_EQ(written, c.code < 0 ? "cf ERROR\n" : "");
}

// The usual specifications, and the rule that every letter counts wherever
// it stands: "c" anywhere is char before "s" is looked at, "s" is string
// before the rest, then d/i, u, the float letters, h and l build the code.
INSTANTIATE_TEST_SUITE_P(
    Specifications, Classification,
    ::testing::Values(ClassifyCase{"c", 0}, ClassifyCase{"s", 1}, ClassifyCase{"hd", 2}, ClassifyCase{"hi", 2},
                      ClassifyCase{"hu", 3}, ClassifyCase{"d", 4}, ClassifyCase{"i", 4}, ClassifyCase{"u", 5},
                      ClassifyCase{"ld", 6}, ClassifyCase{"li", 6}, ClassifyCase{"lu", 7}, ClassifyCase{"e", 8},
                      ClassifyCase{"E", 8}, ClassifyCase{"f", 8}, ClassifyCase{"F", 8}, ClassifyCase{"g", 8},
                      ClassifyCase{"G", 8}, ClassifyCase{"le", 9}, ClassifyCase{"lf", 9}, ClassifyCase{"lg", 9},
                      ClassifyCase{"Lf", 9}, ClassifyCase{"lE", 9}, ClassifyCase{"LG", 9}, ClassifyCase{"%.3lf", 9},
                      ClassifyCase{"%5d", 4}, ClassifyCase{"lf in", 9}, ClassifyCase{"lf cm", 0},
                      ClassifyCase{"lf sec", 0}, ClassifyCase{"lf sq in", 1}, ClassifyCase{"d ft", 8},
                      ClassifyCase{"ld feet", 9}, ClassifyCase{"hf", 6}, ClassifyCase{"hlf", 8}, ClassifyCase{"lc", 0},
                      ClassifyCase{"ls", 1}, ClassifyCase{"l", 1}, ClassifyCase{"h", -3}, ClassifyCase{"hl", -1},
                      ClassifyCase{"hlu", 5}, ClassifyCase{"x", -1}, ClassifyCase{"%%", -1}, ClassifyCase{"", -1},
                      ClassifyCase{"D", -1}, ClassifyCase{"U", -1}));

// The classification is usable at compile time, so that a checked call can
// never disagree with cf.
static_assert(console_io::classify("lf") == console_io::code_double);
static_assert(console_io::classify("lf cm") == console_io::code_char);
static_assert(console_io::classify("h") == -3);

}  // namespace
