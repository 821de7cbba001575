// A trial winding's correction, run as a user runs it: the example, the
// questions and their defaults, the trial that wound what was wanted, and
// the measurements that fix no line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::mandrel_path;
using testing_support::run_mandrel;

// Music wire 0.1 in for 1 in, and more arguments.
std::vector<std::string> example_with(const std::vector<std::string>& more) {
  std::vector<std::string> arguments = {"--wire-type=0", "--wire-diameter=0.1", "--inside-diameter=1"};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// Asked after the result, with the mandrel as printed and the diameter
// wanted as defaults.
TEST(Trial, AsksForTheTrialAfterTheResult) {
  const Finished run = run_mandrel({"--trial"}, "0\n0.1\n1\n\n1.05\n");
  EXPECT_EQ(run.out, testing_support::dialogue_questions +
                         std::string("\nRecommended mandrel diameter = 0.828 in\n"
                                     "Trial mandrel diameter [0.828 in] ? Measured inside diameter [1 in] ? \n"
                                     "Corrected mandrel diameter = 0.796 in\n"));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

struct TrialCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string out;
  std::string err;
  int status;
};

class Trials : public ::testing::TestWithParam<TrialCase> {};

TEST_P(Trials, CorrectTheMandrelOrSayWhyNot) {
  const TrialCase& c = GetParam();
  const Finished run = run_mandrel(example_with(c.arguments));
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

constexpr const char* result = "Recommended mandrel diameter = 0.828 in\n";
constexpr const char* far_off = "mandrel: no correction from a spring so far off: wind another trial\n";

INSTANTIATE_TEST_SUITE_P(
    Windings, Trials,
    ::testing::Values(
        // 0.828 wound 1.05 for 1: the coil of wire springs back more than the chart's.
        TrialCase{"example",
                  {"-t", "--trial-diameter=0.828", "--measured-diameter=1.05"},
                  std::string(result) + "Corrected mandrel diameter = 0.796 in\n",
                  "",
                  0},
        // It wound what was wanted: the trial mandrel is the answer.
        TrialCase{"as_wanted",
                  {"-t", "--trial-diameter=0.828", "--measured-diameter=1"},
                  std::string(result) + "Corrected mandrel diameter = 0.828 in\n",
                  "",
                  0},
        TrialCase{"as_wanted_on_another_mandrel",
                  {"-t", "--trial-diameter=0.8", "--measured-diameter=1"},
                  std::string(result) + "Corrected mandrel diameter = 0.800 in\n",
                  "",
                  0},
        // It came off smaller: the wire springs back less, the mandrel grows.
        TrialCase{"smaller",
                  {"-t", "--trial-diameter=0.828", "--measured-diameter=0.98"},
                  std::string(result) + "Corrected mandrel diameter = 0.843 in\n",
                  "",
                  0},
        // The spring named by its inside diameter is measured there.
        TrialCase{"another_diameter",
                  {"-t", "-o", "--trial-diameter=0.828", "--measured-diameter=1.25"},
                  "",
                  "mandrel: --outside and --inside-diameter do not go together\n",
                  2},
        TrialCase{"not_above_the_mandrel",
                  {"-t", "--trial-diameter=0.828", "--measured-diameter=0.828"},
                  result,
                  "mandrel: no correction: the measured spring is not above the trial mandrel\n",
                  1},
        TrialCase{"ratio_below_0_on_the_chart",
                  {"-t", "--trial-diameter=0.1", "--measured-diameter=0.5"},
                  result,
                  "mandrel: no correction: the trial puts the ratio outside 0 to 1\n",
                  1},
        TrialCase{"ratio_above_1_on_the_chart",
                  {"-t", "--trial-diameter=0.99", "--measured-diameter=0.995"},
                  result,
                  "mandrel: no correction: the trial puts the ratio outside 0 to 1\n",
                  1},
        // A spring ten times too large, or more, means a trial gone wrong: the
        // line through it would turn back and give a larger mandrel.
        TrialCase{
            "ten_times_too_large", {"-t", "--trial-diameter=0.828", "--measured-diameter=10.5"}, result, far_off, 1},
        TrialCase{"far_too_large", {"-t", "--trial-diameter=0.828", "--measured-diameter=26.7"}, result, far_off, 1},
        TrialCase{
            "beyond_any_double", {"-t", "--trial-diameter=0.828", "--measured-diameter=1e400"}, result, far_off, 1},
        // Twice the spring: the slope four times the chart's is the most a
        // trial can mean.
        TrialCase{"springback_over_four_times",
                  {"-t", "--trial-diameter=0.828", "--measured-diameter=2"},
                  result,
                  far_off,
                  1}),
    testing_support::case_name);

// The measured diameter is the one the run names: an outside diameter 0.2
// above the inside one is the same spring.
TEST(Trial, MeasuresTheDiameterTheRunNames) {
  const Finished run = run_mandrel({"-t", "-o", "--wire-type=0", "--wire-diameter=0.1", "--outside-diameter=1.2",
                                    "--trial-diameter=0.828", "--measured-diameter=1.25"});
  EXPECT_EQ(run.out, std::string(result) + "Corrected mandrel diameter = 0.796 in\n");
  const Finished asked = run_mandrel({"-t", "-o"}, "0\n0.1\n1.2\n\n");
  EXPECT_NE(asked.out.find("Trial mandrel diameter [0.828 in] ? Measured outside diameter [1.2 in] ? \n"
                           "Corrected mandrel diameter = 0.828 in\n"),
            std::string::npos)
      << asked.out;
}

// A material's trial: how this coil's springback compares with the
// table's, and the mandrel for it; the factor carried to another run.
TEST(Trial, OfAMaterialGivesTheCoilsSpringbackOverTheTables) {
  const Finished run = run_mandrel({"-t", "--material=music", "--wire-diameter=0.1", "--inside-diameter=1",
                                    "--trial-diameter=0.828", "--measured-diameter=1.05"});
  EXPECT_EQ(run.out,
            "Recommended mandrel diameter = 0.842 in\n"
            "For 5 % either side in tensile strength: 0.836 to 0.849 in\n"
            "This coil springs back 1.37 times the table's estimate\n"
            "Corrected mandrel diameter = 0.795 in\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  const Finished later =
      run_mandrel({"--material=music", "--springback=1.3733", "--wire-diameter=0.1", "--inside-diameter=1"});
  EXPECT_EQ(later.out,
            "Recommended mandrel diameter = 0.795 in\n"
            "For 5 % either side in tensile strength: 0.787 to 0.803 in\n");
  // Asked, after the banner and the two questions of a material.
  const Finished asked = run_mandrel({"-t", "--material=music"}, "0.1\n1\n0.828\n1.05\n");
  EXPECT_EQ(asked.out,
            "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n"
            "Wire diameter [0.04 in] ? Spring inside diameter [0.203 in] ? \n"
            "Recommended mandrel diameter = 0.842 in\n"
            "For 5 % either side in tensile strength: 0.836 to 0.849 in\n"
            "Trial mandrel diameter [0.842 in] ? Measured inside diameter [1 in] ? \n"
            "This coil springs back 1.37 times the table's estimate\n"
            "Corrected mandrel diameter = 0.795 in\n");
}

// The corrected mandrel over a sweep of measurements, on the chart and for
// a material: given only where it moves the right way (a spring larger
// than wanted, a smaller mandrel than the trial's; a smaller spring, a
// larger one), and never larger for a larger measurement.
TEST(Trial, CorrectsOnlyTheRightWayAndNeverTurnsBack) {
  for (const char* springback : {"--wire-type=0", "--material=music"}) {
    double previous = 1e300;
    int corrected_count = 0;
    for (int step = 0; step < 67; ++step) {
      const double measured = 0.84 * std::pow(1.06, step);  // to 42
      char value[48];
      std::snprintf(value, sizeof value, "--measured-diameter=%.6g", measured);
      const Finished run = run_mandrel(
          {"-t", springback, "--wire-diameter=0.1", "--inside-diameter=1", "--trial-diameter=0.828", value});
      const std::size_t at = run.out.find("Corrected mandrel diameter = ");
      if (run.status != 0) {
        EXPECT_EQ(at, std::string::npos);
        EXPECT_TRUE(run.err == far_off ||
                    run.err == "mandrel: no correction: the trial puts the ratio outside 0 to 1\n")
            << springback << " " << value << ": " << run.err;
        continue;
      }
      ASSERT_NE(at, std::string::npos) << run.out;
      const double corrected = std::strtod(run.out.c_str() + at + 29, nullptr);
      ++corrected_count;
      EXPECT_LE(corrected, previous) << springback << " " << value;
      if (measured > 1.0005) {
        EXPECT_LE(corrected, 0.828) << springback << " " << value;
      } else if (measured < 0.9995) {
        EXPECT_GE(corrected, 0.828) << springback << " " << value;
      }
      previous = corrected;
    }
    EXPECT_GT(corrected_count, 5) << springback;
  }
}

}  // namespace
