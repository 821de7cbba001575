// The working shown after a result, run as a user runs it: the lines as
// they read, and the numbers on them checked by hand's arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/calculation.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;
using testing_support::run_mandrel;

TEST(Explanation, ShowsTheWorkingOfTheDefaults) {
  // With all values given nothing is asked, so the output is the result line and the working
  // alone. The last line, 0.179870118, is what the first rounds to 0.180.
  const Finished run = run_mandrel({"-e", "--wire-type=0", "--wire-diameter=0.04", "--inside-diameter=0.203"});
  EXPECT_EQ(run.out,
            "Recommended mandrel diameter = 0.180 in\n"
            "Wire type = 0, music wire\n"
            "Wire diameter = 0.04 in\n"
            "Inside diameter = 0.203 in\n"
            "Mean diameter = inside + wire = 0.243 in\n"
            "Spring index = mean / wire = 6.075\n"
            "Ratio line of music wire: 0.980364 - 0.012436 x index\n"
            "Ratio = 0.980364 - 0.012436 x 6.075 = 0.9048153\n"
            "Mandrel diameter = ratio x mean - wire = 0.179870118 in\n");
  EXPECT_EQ(run.status, 0);
  // Goes the other way from the rounded mandrel, 0.18 and not 0.179870118, which is why the inside
  // diameter comes back as 0.203156632. The slope is negative, so the discriminant is 0.980364^2 -
  // 4 x 0.3109 x 0.22 = 0.687521572.
  const Finished reverse = run_mandrel({"-er", "--wire-type=0", "--wire-diameter=0.04", "--mandrel-diameter=0.18"});
  EXPECT_EQ(reverse.out,
            "Spring inside diameter = 0.203 in\n"
            "Wire type = 0, music wire\n"
            "Wire diameter = 0.04 in\n"
            "Mandrel diameter = 0.18 in\n"
            "Ratio line of music wire: 0.980364 - 0.012436 x index\n"
            "Mean diameter D solves (slope / wire) D^2 + intercept D - (mandrel + wire) = 0\n"
            "Discriminant = intercept^2 + 4 (slope / wire) (mandrel + wire) = 0.687521572\n"
            "Mean diameter = 2 (mandrel + wire) / (intercept + sqrt(discriminant)) =\n    0.243156632 in\n"
            "Spring index = mean / wire = 6.078915801\n"
            "Ratio = 0.980364 - 0.012436 x 6.078915801 = 0.904766603\n"
            "Inside diameter = mean - wire = 0.203156632 in\n");
}

// Each line's last number, by the line's first words ("Spring index").
std::map<std::string, double> numbers_of(const std::string& out) {
  std::map<std::string, double> numbers;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) {
    // Lines without an equals sign, such as the one that states the ratio line, have no number to
    // keep.
    const std::size_t equals = line.rfind(" = ");
    if (equals == std::string::npos) {
      continue;
    }
    // The label ends at the first equals sign and the number follows the last: "Mean diameter =
    // inside + wire = 0.243 in" is kept as 0.243 under "Mean diameter". The number has to stand on
    // its label's own line; strtod stops at the unit.
    const std::size_t label_end = line.find(" = ");
    numbers[line.substr(0, label_end)] = std::strtod(line.c_str() + equals + 3, nullptr);
  }
  return numbers;
}

// The values shown come within 1e-9 of the calculation's, so the working
// checks by hand to that.
TEST(Explanation, NumbersCheckByHand) {
  // The three members have to name the same diameter, as the expected values are worked out from
  // the enumerator and the run from the options.
  struct Named {
    const char* option;
    const char* value_option;
    mandrel::SpringDiameter diameter;
  };
  for (const Named named : {Named{"--metric", "--inside-diameter=", mandrel::SpringDiameter::inside},
                            Named{"-o", "--outside-diameter=", mandrel::SpringDiameter::outside},
                            Named{"--mean", "--mean-diameter=", mandrel::SpringDiameter::mean}}) {
    for (const int wire_type : {0, 1}) {
      // std::to_string writes six decimals, enough for these values to be read back as the same
      // doubles; the exact comparison of the wire diameter relies on that. An outside diameter of
      // 0.5 with a wire of 1 makes the mean negative, and that run has to end with status 0 too.
      for (const double wire : {0.025, 0.1, 1.0}) {
        for (const double value : {0.5, 1.25, 4.0}) {
          const Finished run =
              run_mandrel({"-e", named.option, "--wire-type=" + std::to_string(wire_type),
                           "--wire-diameter=" + std::to_string(wire), named.value_option + std::to_string(value)});
          // Stops at the first failed run, since its output would have no working to read.
          ASSERT_EQ(run.status, 0) << run.err;
          // Not const, because operator[] adds a label that is absent, with the value 0.
          std::map<std::string, double> n = numbers_of(run.out);
          const mandrel::RatioLine line =
              mandrel::ratio_line(mandrel::wire_type_of(static_cast<std::int16_t>(wire_type)));
          const double tolerance = 1e-8;
          EXPECT_EQ(n["Wire diameter"], wire);
          const double mean = mandrel::mean_diameter_of(named.diameter, value, wire);
          EXPECT_NEAR(n["Mean diameter"], mean, tolerance);
          // Starts from the mean as shown, like a reader with a calculator. Dividing by a wire of
          // 0.025 makes the rounding of that mean 40 times larger, hence the wider tolerance.
          EXPECT_NEAR(n["Spring index"], n["Mean diameter"] / wire, tolerance * 50);
          EXPECT_NEAR(n["Ratio"], line.intercept + line.slope * n["Spring index"], tolerance);
          EXPECT_NEAR(n["Mandrel diameter"], n["Ratio"] * n["Mean diameter"] - wire, tolerance * 10);
          // Ties the working to the engine's own result; the checks above it could agree among
          // themselves and still be wrong together.
          EXPECT_NEAR(n["Mandrel diameter"],
                      mandrel::calculate_for(mandrel::wire_type_of(static_cast<std::int16_t>(wire_type)), wire,
                                             named.diameter, value)
                          .mandrel_diameter,
                      tolerance);
        }
      }
    }
  }
}

// The trial's working ends in the corrected mandrel that its result line
// rounds.
TEST(Explanation, ShowsTheTrialsLine) {
  const Finished run = run_mandrel({"-et", "--wire-type=0", "--wire-diameter=0.1", "--inside-diameter=1",
                                    "--trial-diameter=0.828", "--measured-diameter=1.05"});
  // Leaves out the working before the trial's part. If the result line is absent, find gives npos
  // and substr throws, which fails the test.
  const std::string trial = run.out.substr(run.out.find("Corrected mandrel diameter = 0.796 in\n"));
  // By hand: the mean is 1.05 + 0.1 = 1.15, the ratio 0.928 / 1.15, and the slope (0.806956522 -
  // 0.980364) / 11.5. The corrected ratio takes the index of the wanted spring, 1.1 / 0.1 = 11,
  // not the measured 11.5.
  EXPECT_EQ(trial,
            "Corrected mandrel diameter = 0.796 in\n"
            "Trial mandrel diameter = 0.828 in\n"
            "Measured mean diameter = 1.15 in\n"
            "Measured index = mean / wire = 11.5\n"
            "Measured ratio = (trial + wire) / mean = 0.806956522\n"
            "Trial's slope = (measured ratio - intercept) / measured index = -0.015078911\n"
            "Trial's line: 0.980364 - 0.015078911 x index\n"
            "Corrected ratio = 0.980364 - 0.015078911 x 11 = 0.814495977\n"
            "Corrected mandrel diameter = ratio x mean - wire = 0.795945575 in\n");
}

}  // namespace
