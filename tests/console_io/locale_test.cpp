// A program that chooses a locale whose decimal point is a comma still gets
// the library's numbers with ".": its printing, its decimal count and its
// reading do not depend on the locale. On Linux it runs with LOCPATH
// pointing at a de_DE.UTF-8 locale that the test set-up compiles.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "console.hpp"

namespace {

// German: a decimal comma. On Linux a locale the test set-up compiles, on
// Windows one the system has.
#if defined(_WIN32)
constexpr const char* comma_locale = "German_Germany.1252";
#else
constexpr const char* comma_locale = "de_DE.UTF-8";
#endif

class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, comma_locale), nullptr) << "the test set-up provides this locale";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    ASSERT_STREQ(text, "0,5") << "the locale writes a decimal comma";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, ValuesPrintWithAPoint) {
  const double diameter = 1234.5;
  const float single = 0.1F;
  const double small = 0.0125;
  EXPECT_EQ(testing_support::capturing_stdout([&] { console_io::vpr("D", &diameter, "lf"); }), "D = 1,234.5");
  EXPECT_EQ(testing_support::capturing_stdout([&] { console_io::vpr("", &single, "f"); }), "0.1");
  EXPECT_EQ(testing_support::capturing_stdout([&] { console_io::vpr("", &small, "le"); }), "12.5 E-3");
  EXPECT_EQ(testing_support::capturing_stdout([&] { console_io::vpr("", &diameter, "%.2lf"); }), "1,234.50");
  EXPECT_EQ(console_io::ndp(&diameter, "lf"), 1);
}

TEST_F(CommaLocale, AnswersReadWithAPoint) {
  double answer = 0;
  const std::string written =
      testing_support::on_console("2.25\n", [&] { console_io::vin("Q", &answer, "lf", 0.04, "in"); });
  EXPECT_EQ(written, "Q [0.04 in] ? ");
  EXPECT_EQ(answer, 2.25);
}

}  // namespace
