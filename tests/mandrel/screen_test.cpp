// The screen set-up as a terminal receives it.
#include <gtest/gtest.h>

#include <string>

#include "program.hpp"

namespace {

const char* const mandrel_path = MANDREL_PATH;

TEST(Screen, IsSetUpBeforeTheBannerInTheServicesOrder) {
  const testing_support::Finished run = testing_support::run_in_terminal(mandrel_path, {"", "", ""});
  // 80x25, green background, bright yellow text, then a clear that fills
  // every cell in those colours, and the cursor home; then the dialogue.
  const std::string set_up = "\x1b[8;25;80t\x1b[42m\x1b[93m\x1b[2J\x1b[H";
  const std::string banner = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\r\n\r\n";
  EXPECT_EQ(run.out.substr(0, set_up.size() + banner.size()), set_up + banner);
  EXPECT_NE(run.out.find("Recommended mandrel diameter = 0.180 in\r\n"), std::string::npos);
  // Nothing restores the screen at the end.
  EXPECT_EQ(run.out.find('\x1b', set_up.size()), std::string::npos);
  EXPECT_EQ(run.status, 0);
}

TEST(Screen, IsNotTouchedWhenOutputIsNoTerminal) {
  const testing_support::Finished run = testing_support::run_program(mandrel_path, "\n\n\n");
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.out.rfind("Brenwick's", 0), 0U);
}

}  // namespace
