// The built mandrel program, run as a user runs it with piped answers.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "dialogue_text.hpp"
#include "program.hpp"

namespace {

using testing_support::dialogue_questions;
using testing_support::Finished;
using testing_support::result_line;
using testing_support::run_program;

const char* const mandrel_path = MANDREL_PATH;

TEST(Dialogue, ThreeEmptyAnswersGiveTheDefaultsResult) {
  const Finished run = run_program(mandrel_path, "\n\n\n");
  EXPECT_EQ(run.out, dialogue_questions + result_line("0.180"));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

TEST(Dialogue, InputThatEndsAtOnceRunsOnTheDefaults) {
  const Finished run = run_program(mandrel_path, "");
  EXPECT_EQ(run.out, dialogue_questions + result_line("0.180"));
  EXPECT_EQ(run.status, 0);
}

// A program that drives mandrel through pipes answers each question only
// once it has arrived: every question must be flushed before its read.
TEST(Dialogue, EachQuestionArrivesBeforeItsAnswerIsAwaited) {
  const Finished run = testing_support::run_through_pipes(mandrel_path, {"1", "0.1", "1"});
  EXPECT_EQ(run.err, "");  // "no output for ten seconds" when a question stayed in a buffer
  EXPECT_EQ(run.out, dialogue_questions + result_line("0.851"));
  EXPECT_EQ(run.status, 0);
}

struct AnswersCase {
  const char* name;
  const char* answers;
  const char* diameter;
};

void PrintTo(const AnswersCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class Answers : public ::testing::TestWithParam<AnswersCase> {};

TEST_P(Answers, PrintTheMandrelDiameter) {
  const AnswersCase c = GetParam();
  const Finished run = run_program(mandrel_path, c.answers);
  EXPECT_EQ(run.out, dialogue_questions + result_line(c.diameter));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Springs, Answers,
                         ::testing::Values(AnswersCase{"music_wire_typed", "0\n\n\n", "0.180"},
                                           AnswersCase{"type_2_is_music_wire", "2\n\n\n", "0.180"},
                                           AnswersCase{"type_7_is_music_wire", "7\n\n\n", "0.180"},
                                           AnswersCase{"type_minus_1_is_music_wire", "-1\n\n\n", "0.180"},
                                           AnswersCase{"type_65537_wraps_to_phosphor_bronze", "65537\n\n\n", "0.183"},
                                           AnswersCase{"word_is_music_wire", "bronze\n\n\n", "0.180"},
                                           AnswersCase{"index_11", "0\n0.1\n1\n", "0.828"},
                                           AnswersCase{"index_11_small", "0\n0.025\n0.25\n", "0.207"},
                                           AnswersCase{"index_1", "0\n0.04\n0\n", "-0.001"},
                                           AnswersCase{"negative_wire", "0\n-0.04\n0.203\n", "0.208"},
                                           AnswersCase{"phosphor_bronze_defaults", "1\n\n\n", "0.183"},
                                           AnswersCase{"phosphor_bronze_index_11", "1\n0.1\n1\n", "0.851"},
                                           AnswersCase{"crlf_lines", "1\r\n0.1\r\n1\r\n", "0.851"},
                                           AnswersCase{"no_final_newline", "1\n0.1\n1", "0.851"}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Dialogue, WireDiameterZeroIsReportedNotPrinted) {
  const Finished run = run_program(mandrel_path, "0\n0\n0.203\n");
  EXPECT_EQ(run.out, dialogue_questions);
  EXPECT_EQ(run.err, "mandrel: a wire diameter of 0 gives no mandrel diameter\n");
  EXPECT_EQ(run.status, 1);
}

TEST(Dialogue, ResultBeyondTheDoubleRangeIsReportedNotPrinted) {
  const Finished run = run_program(mandrel_path, "0\n1e308\n1e308\n");
  EXPECT_EQ(run.out, dialogue_questions);
  EXPECT_EQ(run.err, "mandrel: the answers are beyond the range of the calculation; no mandrel diameter\n");
  EXPECT_EQ(run.status, 1);

  const Finished infinite = run_program(mandrel_path, "0\n0.04\n1e400\n");
  EXPECT_EQ(infinite.out, dialogue_questions);
  EXPECT_EQ(infinite.status, 1);
}

TEST(Dialogue, LostOutputIsAFailure) {
  const Finished run =
      run_program(mandrel_path, "\n\n\n", testing_support::Input::piped, testing_support::Output::full_device);
  EXPECT_EQ(run.err, "mandrel: cannot write standard output: No space left on device\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace
