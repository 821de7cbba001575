// The stock mandrels nearest a result, run as a user runs it: sixty-fourths
// of an inch as machinists write them, tenths of a millimetre, and what
// each winds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::Finished;

// One run of the program and what it must print. The fields are filled by position in the brace
// lists below, so their order here has to match those lists.
struct StockCase {
  // Names the test case and also decides a check: the test body compares it with
  // "beyond_any_stock", so renaming that case means changing the comparison too.
  const char* name;
  // Given without --stock, which the test body puts in front for every case.
  std::vector<std::string> arguments;
  // The whole of standard output, compared exactly: a stock line too many fails a case just as a
  // missing one does. With a mandrel of 0.011 in, about 0.7 sixty-fourths, only the line above is
  // expected, since the step below would be zero.
  std::string out;
};

// Adds no state to the fixture; it ties the cases listed below to the one test body, so a new case
// needs no new test.
class StockSizes : public ::testing::TestWithParam<StockCase> {};

// The expectations here do not stop the test, so one failing run reports its output, status and
// note together.
TEST_P(StockSizes, FollowTheResult) {
  const StockCase& c = GetParam();
  std::vector<std::string> arguments = {"--stock"};
  // Copied after --stock because the case is const and shared with the suite; the list that is run
  // has to be a separate one.
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const Finished run = testing_support::run_mandrel(arguments);
  // For the defaults the mandrel is 0.17987 in, or 11.51 sixty-fourths, so the text names 11/64
  // below and 12/64, reduced to 3/16, above.
  EXPECT_EQ(run.out, c.out);
  // Holds for the cases without stock lines too: a mandrel of zero or less, or one beyond the
  // sizes counted, still ends with status 0.
  EXPECT_EQ(run.status, 0);
  // Searched for within the error output, not compared with all of it, so other notes may stand
  // beside it.
  const bool beyond =
      run.err.find("mandrel: no stock sizes: the mandrel is beyond the sizes counted\n") != std::string::npos;
  // Checks both ways: the note must appear for the one case and be absent from the others. That
  // case's 3.2072e14 in is about 2.05e16 sixty-fourths, past 2^53, which is about 9.0e15. The name
  // is made a std::string so that the characters are compared, not the pointers.
  EXPECT_EQ(beyond, std::string(c.name) == "beyond_any_stock") << run.err;
}

// What each size winds is the reverse's spring: 11/64 in winds 0.19339 in
// and 3/16 in 0.21223 in of 0.04 in music wire (worked out apart).
INSTANTIATE_TEST_SUITE_P(
    Mandrels, StockSizes,
    ::testing::Values(StockCase{"defaults",
                                {"--wire-type=0", "--wire-diameter=0.04", "--inside-diameter=0.203"},
                                "Recommended mandrel diameter = 0.180 in\n"
                                "Stock mandrel below: 11/64 in (0.172 in) winds 0.193 in\n"
                                "Stock mandrel above: 3/16 in (0.188 in) winds 0.212 in\n"},
                      // A stock size equal to the mandrel is the one below it.
                      StockCase{"a_size_equal_to_the_mandrel",
                                {"--trial", "--wire-type=0", "--wire-diameter=0.04", "--inside-diameter=0.203",
                                 "--trial-diameter=0.1875", "--measured-diameter=0.203"},
                                "Recommended mandrel diameter = 0.180 in\n"
                                "Corrected mandrel diameter = 0.188 in\n"
                                "Stock mandrel below: 3/16 in (0.188 in) winds 0.203 in\n"
                                "Stock mandrel above: 13/64 in (0.203 in) winds 0.221 in\n"},
                      StockCase{"a_size_equal_to_the_mandrel_in_millimetres",
                                {"--trial", "-m", "--wire-type=0", "--wire-diameter=1", "--inside-diameter=5",
                                 "--trial-diameter=4.3", "--measured-diameter=5"},
                                "Recommended mandrel diameter = 4.434 mm\n"
                                "Corrected mandrel diameter = 4.300 mm\n"
                                "Stock mandrel below: 4.3 mm winds 5.000 mm\n"
                                "Stock mandrel above: 4.4 mm winds 5.128 mm\n"},
                      StockCase{"millimetres",
                                {"-m", "--wire-type=0", "--wire-diameter=1", "--inside-diameter=5"},
                                "Recommended mandrel diameter = 4.434 mm\n"
                                "Stock mandrel below: 4.4 mm winds 4.959 mm\n"
                                "Stock mandrel above: 4.5 mm winds 5.079 mm\n"},
                      StockCase{"whole_inches_and_fractions",
                                {"--wire-type=1", "--wire-diameter=0.25", "--inside-diameter=3"},
                                "Recommended mandrel diameter = 2.487 in\n"
                                "Stock mandrel below: 2 31/64 in (2.484 in) winds 2.996 in\n"
                                "Stock mandrel above: 2 1/2 in (2.500 in) winds 3.018 in\n"},
                      StockCase{"outside_diameters",
                                {"-o", "--wire-type=0", "--wire-diameter=0.04", "--outside-diameter=0.283"},
                                "Recommended mandrel diameter = 0.180 in\n"
                                "Stock mandrel below: 11/64 in (0.172 in) winds 0.273 in outside\n"
                                "Stock mandrel above: 3/16 in (0.188 in) winds 0.292 in outside\n"},
                      StockCase{"below_the_smallest_size",
                                {"--wire-type=0", "--wire-diameter=0.004", "--inside-diameter=0.012"},
                                "Recommended mandrel diameter = 0.011 in\n"
                                "Stock mandrel above: 1/64 in (0.016 in) winds 0.017 in\n"},
                      // A result that is no mandrel gets no stock size: its note says why.
                      StockCase{"none_for_no_mandrel",
                                {"--wire-type=0", "--wire-diameter=0.04", "--inside-diameter=0"},
                                "Recommended mandrel diameter = -0.001 in\n"},
                      StockCase{"none_for_a_mandrel_of_zero",
                                {"--wire-type=0", "--wire-diameter=0.04", "--inside-diameter=0.0012"},
                                "Recommended mandrel diameter = -0.000 in\n"},
                      // No stock is so large; beyond 2^53 sixty-fourths none is listed, and a
                      // line says so.
                      StockCase{"beyond_any_stock",
                                {"--wire-type=0", "--wire-diameter=-1e16", "--inside-diameter=0.203"},
                                "Recommended mandrel diameter = 320720000000000.000 in\n"}),
    testing_support::case_name);

}  // namespace
