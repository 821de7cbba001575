// On a terminal an answer that cannot be taken as typed is told at once,
// under its question, and the question asked again; through a pipe the
// same answers are taken as they come, their notes after the questions.
#include <gtest/gtest.h>

#include <string>

#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::mandrel_path;

constexpr const char* wire_type = "Wire type: music wire [0] or phosphorus bronze (1) [0] ? ";
constexpr const char* wire = "Wire diameter [0.04 in] ? ";
constexpr const char* inside = "Spring inside diameter [0.203 in] ? ";

// Where each of texts stands in the terminal's output, in order.
::testing::AssertionResult in_order(const std::string& out, std::initializer_list<std::string> texts) {
  std::size_t at = 0;
  for (const std::string& text : texts) {
    const std::size_t found = out.find(text, at);
    if (found == std::string::npos) {
      return ::testing::AssertionFailure() << "'" << text << "' is not where it should be in: " << out;
    }
    at = found + text.size();
  }
  return ::testing::AssertionSuccess();
}

TEST(AskedAgain, OnATerminalRightAfterTheAnswer) {
  const Finished run = testing_support::run_in_terminal(mandrel_path, {"brass", "1", "o.035", "0.1 thick", "0.1", "1"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(in_order(
      run.out,
      {std::string(wire_type) + "brass\r\n", "mandrel: 'brass' is not a wire type: asked again\r\n",
       std::string(wire_type) + "1\r\n", std::string(wire) + "o.035\r\n",
       "mandrel: 'o.035' is not a number: asked again\r\n", std::string(wire) + "0.1 thick\r\n",
       "mandrel: 'thick' after the wire diameter is not a unit: asked again\r\n", std::string(wire) + "0.1\r\n",
       std::string(inside) + "1\r\n", "Recommended mandrel diameter = 0.851 in"}));
}

// An empty answer still takes the default, and a converted one is told
// after the questions as before: neither is asked again.
TEST(AskedAgain, NotForAnEmptyOrAConvertedAnswer) {
  const Finished run = testing_support::run_in_terminal(mandrel_path, {"", "1mm", ""});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("asked again"), std::string::npos) << run.out;
  EXPECT_TRUE(in_order(run.out, {std::string(inside) + "\r\n", "mandrel: 1 mm is 0.039370079 in\r\n"}));
}

// Through a pipe the answers stand as they come.
TEST(AskedAgain, NeverThroughAPipe) {
  const Finished run = testing_support::run_mandrel({}, "brass\no.035\n\n");
  EXPECT_EQ(run.out, testing_support::dialogue_with("0.180"));
  EXPECT_EQ(run.err,
            "mandrel: 'brass' is not a wire type: music wire (0) is used\n"
            "mandrel: 'o.035' is not a number: the default 0.04 in is used\n");
}

}  // namespace
