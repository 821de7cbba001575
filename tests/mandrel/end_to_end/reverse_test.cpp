// The spring a mandrel winds, run as a user runs it: the forward's inverse
// as printed, its questions, and the mandrels that wind no spring.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "engine/calculation.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::mandrel_path;
using testing_support::run_mandrel;

// Seventeen significant digits are enough to read a double back unchanged, so mandrel works with
// exactly the value the test computed.
std::string in_full(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Three decimals, as mandrel prints its diameters.
std::string printed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The last line a run wrote.
std::string last_line(const std::string& out) {
  // The search starts before the final newline, which would otherwise be the one found. For
  // "a\nb\n" it starts at index 2, finds the newline at 1 and leaves "b\n"; output of a single
  // line comes back whole.
  const std::size_t start = out.rfind('\n', out.size() - 2);
  return out.substr(start == std::string::npos ? 0 : start + 1);
}

TEST(Reverse, AsksForTheMandrelAndPrintsTheSpring) {
  const Finished run = run_mandrel({"--reverse"}, "\n\n\n");
  EXPECT_EQ(run.out,
            "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n"
            "Wire type: music wire [0] or phosphorus bronze (1) [0] ? Wire diameter [0.04 in] ? "
            "Mandrel diameter [0.18 in] ? \nSpring inside diameter = 0.203 in\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
  const Finished metric = run_mandrel({"-mr"}, "\n\n\n");
  EXPECT_NE(metric.out.find("Mandrel diameter [4.434 mm] ? \nSpring inside diameter = 4.999 mm\n"), std::string::npos)
      << metric.out;
  // The same coil measured in other ways: 0.203 + 2 * 0.04 = 0.283 outside, and 0.203 + 0.04 =
  // 0.243 at the mean.
  EXPECT_EQ(last_line(run_mandrel({"-ro"}, "\n\n\n").out), "Spring outside diameter = 0.283 in\n");
  EXPECT_EQ(last_line(run_mandrel({"-r", "--mean"}, "\n\n\n").out), "Spring mean diameter = 0.243 in\n");
}

// What the forward calculation prints for a spring, the reverse gives back
// for the mandrel it names, to the printed digits, over a grid of wires.
TEST(Reverse, GivesBackTheSpringOfTheForwardsMandrel) {
  for (const char* wire_type : {"0", "1"}) {
    for (const double wire : {0.02, 0.04, 0.1, 0.25}) {
      for (const int index : {5, 8, 11, 15}) {
        // The index is the mean diameter over the wire diameter, and the inside diameter is one
        // wire less than the mean: index 8 in 0.04 in wire gives 0.04 * 7 = 0.28 in.
        const double inside = wire * (index - 1);
        // Taken from the engine directly and not from a printed result, whose three decimals would
        // add a rounding error to the way back.
        const double mandrel =
            mandrel::calculate(mandrel::wire_type_of(wire_type[0] == '1' ? 1 : 0), wire, inside).mandrel_diameter;
        const Finished run =
            run_mandrel({"-r", std::string("--wire-type=") + wire_type, "--wire-diameter=" + in_full(wire),
                         "--mandrel-diameter=" + in_full(mandrel)});
        EXPECT_EQ(run.out, "Spring inside diameter = " + printed(inside) + " in\n")
            << wire_type << " " << wire << " " << index;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
      }
    }
  }
}

struct EdgeCase {
  const char* name;
  // Wire and mandrel are kept as text, so that a value such as 1e400, which no double can hold,
  // reaches mandrel as typed.
  const char* wire;
  const char* mandrel;
  std::string out;
  std::string err;
  // 0 when a spring is printed, even with an off-chart message beside it, and 1 when the mandrel
  // winds none.
  int status;
};

class ReverseEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ReverseEdges, SayWhatTheMandrelWinds) {
  const EdgeCase& c = GetParam();
  const Finished run = run_mandrel({"-r", "--wire-type=0", std::string("--wire-diameter=") + c.wire,
                                    std::string("--mandrel-diameter=") + c.mandrel});
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

// The off-chart figures agree with the index of the printed spring: (1.441 + 0.04) / 0.04 is about
// 37. The two extreme cases differ: 1e300 is a finite number and is refused as too large a
// mandrel, while 1e400 overflows on reading and gets the message about the calculation's range.
INSTANTIATE_TEST_SUITE_P(
    Mandrels, ReverseEdges,
    ::testing::Values(
        // Music wire's largest coil is at the index a / (-2b), 39.4: 0.7327 in for 0.04 in wire.
        EdgeCase{"largest_mandrel", "0.04", "0.73", "Spring inside diameter = 1.441 in\n",
                 testing_support::errors::off_chart("37"), 0},
        EdgeCase{"too_large", "0.04", "0.74", "", "mandrel: no spring of this wire winds on a mandrel this large\n", 1},
        EdgeCase{"zero_wire", "0", "0.18", "", "mandrel: a wire diameter of 0 winds no spring\n", 1},
        EdgeCase{"negative_mandrel", "0.04", "-0.1", "",
                 "mandrel: a negative mandrel diameter describes no spring\n"
                 "mandrel: this mandrel winds no spring: the inside diameter is not positive\n",
                 1},
        EdgeCase{"off_the_chart", "0.04", "0.08", "Spring inside diameter = 0.088 in\n",
                 testing_support::errors::off_chart("3.19"), 0},
        EdgeCase{"beyond_the_range", "1e-300", "1e300", "",
                 "mandrel: no spring of this wire winds on a mandrel this large\n", 1},
        EdgeCase{"infinite", "0.04", "1e400", "",
                 "mandrel: no spring diameter: the values are beyond the calculation's range\n", 1}),
    testing_support::case_name);

}  // namespace
