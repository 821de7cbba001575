// The page's calls, compiled for this machine: what a caller of the module
// gets for what the page's script never sends (arguments that do not fit
// the room, a run the page cannot make), and the texts the form is built
// from. What the page shows is held to the program in the browser tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../../../web/module/mandrel_web.h"

namespace {

struct PageRun {
  int status;
  std::string out;
  std::string err;
};

// The arguments into the room, each ended by a NUL, and the run.
PageRun run_with(const std::vector<std::string>& arguments) {
  std::string packed;
  for (const std::string& argument : arguments) {
    packed += argument;
    packed += '\0';
  }
  std::memcpy(mandrel_room(), packed.data(), packed.size());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = mandrel_run(static_cast<int>(arguments.size()));
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(PageRuns, AreTheConsolesRuns) {
  const PageRun run = run_with({"--material=music", "--wire-diameter=0.04", "--inside-diameter=0.203"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Recommended mandrel diameter = 0.180 in\n"
            "For 5 % either side in tensile strength: 0.179 to 0.181 in\n");
  EXPECT_EQ(run.err, "");
}

TEST(PageRuns, RefuseWhatAPageCannotRun) {
  for (const char* argument : {"--batch", "--help", "--version", "--materials", "--materials-file=shop.csv"}) {
    const PageRun run = run_with({"--material=music", argument});
    EXPECT_EQ(run.status, 2) << argument;
    EXPECT_EQ(run.out, "") << argument;
    EXPECT_EQ(run.err, "mandrel: a page runs the mandrel for a spring, the spring a mandrel winds and a table only\n")
        << argument;
  }
  const PageRun wrong = run_with({"--wire-diameter=thick"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("thick"), std::string::npos) << wrong.err;
}

TEST(PageRuns, RefuseArgumentsBeyondTheRoom) {
  // No NUL within the room: the last argument would run off its end.
  std::memset(mandrel_room(), 'x', static_cast<std::size_t>(mandrel_room_size()));
  testing::internal::CaptureStderr();
  EXPECT_EQ(mandrel_run(1), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "mandrel: the page's arguments do not fit the module's room\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(mandrel_run(-1), 2);
  EXPECT_EQ(mandrel_run(1000), 2);
  testing::internal::GetCapturedStderr();
}

struct AnswerCase {
  int field;
  int metric;
  const char* typed;
  int how;
  const char* value;
  const char* note;
};

TEST(PageAnswers, AreReadAsTheDialogueReadsThem) {
  const AnswerCase cases[] = {
      {MANDREL_WIRE_DIAMETER, 0, "0.04", 0, "0.04", ""},
      {MANDREL_WIRE_DIAMETER, 0, "1mm", 1, "0.03937007874015748", "mandrel: 1 mm is 0.039370079 in\n"},
      {MANDREL_SPRING_DIAMETER, 1, "5,5", 0, "5.5", ""},
      {MANDREL_SPRING_DIAMETER, 0, "", 2, "0.203", ""},
      {MANDREL_WIRE_DIAMETER, 0, "o.035", 2, "0.04", "mandrel: 'o.035' is not a number: the default 0.04 in is used\n"},
      {MANDREL_FREE_LENGTH, 1, "3/4 in", 1, "19.05", "mandrel: 3/4 in is 19.05 mm\n"},
  };
  for (const AnswerCase& c : cases) {
    std::strcpy(mandrel_room(), c.typed);
    testing::internal::CaptureStderr();
    const int how = mandrel_answer(c.field, c.metric, 0);
    const std::string note = testing::internal::GetCapturedStderr();
    EXPECT_EQ(how, c.how) << c.typed;
    EXPECT_STREQ(mandrel_room(), c.value) << c.typed;
    EXPECT_EQ(note, c.note) << c.typed;
  }
  EXPECT_EQ(mandrel_answer(99, 0, 0), -1);
  EXPECT_EQ(mandrel_answer(MANDREL_WIRE_DIAMETER, 0, 3), -1);
}

TEST(PageQuestions, AreTheDialoguesWithTheirDefaults) {
  ASSERT_EQ(mandrel_question(MANDREL_SPRING_DIAMETER, 1, 1), 0);
  const char* room = mandrel_room();
  EXPECT_STREQ(room, "Spring outside diameter");
  room += std::strlen(room) + 1;
  EXPECT_STREQ(room, "7");
  room += std::strlen(room) + 1;
  EXPECT_STREQ(room, "mm");
  EXPECT_EQ(mandrel_question(-1, 0, 0), -1);
}

TEST(PageMaterials, AreTheTablesWithTheirChartLines) {
  ASSERT_EQ(mandrel_material_count(), 7);
  EXPECT_STREQ(mandrel_material_key(0), "music");
  EXPECT_STREQ(mandrel_material_name(0), "music wire");
  EXPECT_EQ(mandrel_material_chart_wire(0), 0);
  EXPECT_STREQ(mandrel_material_key(7), "");
  EXPECT_EQ(mandrel_material_chart_wire(-1), -1);
}

TEST(PagePicture, HasTheChartAndTheModelWhereEachIs) {
  const int count = mandrel_curve(-1, 0, 0.04, 0);
  ASSERT_EQ(count, 49);
  const double* points = mandrel_curve_points();
  // At the dialogue's spring, index 6.075 lies between points; at index 6
  // the chart's line gives the table's 0.177 in.
  const double* at_6 = points + 24;  // the ninth point, three doubles each
  EXPECT_EQ(at_6[0], 6.0);
  EXPECT_NEAR(at_6[1], 0.177, 0.0005);
  EXPECT_NEAR(at_6[2], 0.177, 0.003);
  // Chrome-silicon has no chart line of its own: music wire's stands beside
  // its model's.
  int chrome_silicon = -1;
  for (int i = 0; i < mandrel_material_count(); ++i) {
    chrome_silicon = std::strcmp(mandrel_material_key(i), "chrome-silicon") == 0 ? i : chrome_silicon;
  }
  ASSERT_EQ(mandrel_material_chart_wire(chrome_silicon), -1);
  ASSERT_EQ(mandrel_curve(chrome_silicon, 1, 0.1, 0), 49);
  const double music_chart_at_4 = mandrel_curve_points()[1];
  const double chrome_silicon_at_4 = mandrel_curve_points()[2];
  ASSERT_EQ(mandrel_curve(-1, 0, 0.1, 0), 49);
  EXPECT_EQ(music_chart_at_4, mandrel_curve_points()[1]);
  EXPECT_NE(chrome_silicon_at_4, mandrel_curve_points()[2]);
  EXPECT_EQ(mandrel_curve(99, 0, 0.1, 0), 0);
}

}  // namespace
