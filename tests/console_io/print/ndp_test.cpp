/*
 * Checks how many decimals ndp finds for a float or a double: the fewest whose printed text reads
 * back within 1e-9 of the value. Each table row holds a value in a slot, a specification and the
 * expected count, and one parameterized test runs them all. The test also captures standard
 * output, because the count must be found without writing anything.
 */
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <ostream>

#include <cfloat>
#include <cmath>
#include <limits>

#include "case_name.hpp"
#include "console.hpp"
#include "slot.hpp"

namespace {

using testing_support::Slot;

struct DecimalsCase {
  const char* name;
  Slot slot;
  // The slot's address has the same type for either kind of value, so the specification has to
  // tell a float ("f") from a double ("lf").
  const char* spec;
  int decimals;
};

class Decimals : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(Decimals, AreTheFewestThatReadBackWithin1e9) {
  const DecimalsCase c = GetParam();
  int decimals = -1;
  const std::string written =
      testing_support::capturing_stdout([&] { decimals = console_io::ndp(c.slot.address(), c.spec); });
  EXPECT_EQ(decimals, c.decimals);
  EXPECT_EQ(written, "");
}

// No trial could succeed for these two: infinity minus infinity, or any difference with NaN, is
// NaN, which lies within no tolerance.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// What is counted depends on the form: 12.5 as 1.25e+01 needs 2 decimals, while the general form
// counts significant digits and needs 3. In fixed form 0.203 is tried as 0, 0.2 and 0.20 before 3
// decimals reproduce it.
INSTANTIATE_TEST_SUITE_P(
    Values, Decimals,
    ::testing::Values(
        DecimalsCase{"zero", Slot::of(0.0), "lf", 0}, DecimalsCase{"default_wire", Slot::of(0.04), "lf", 2},
        DecimalsCase{"default_inside", Slot::of(0.203), "lf", 3}, DecimalsCase{"negative", Slot::of(-0.04), "lf", 2},
        // The tolerance is absolute.
        DecimalsCase{"near_whole", Slot::of(2.0000000004), "lf", 0},
        DecimalsCase{"below_tolerance", Slot::of(5e-10), "lf", 0},
        DecimalsCase{"just_within", Slot::of(0.1 + 1e-12), "lf", 1},
        DecimalsCase{"none_passes", Slot::of(3.14159265358979), "lg", 10},
        // A float is compared as a float: its own error asks for no decimals.
        DecimalsCase{"float_tenth", Slot::of(0.1F), "f", 1}, DecimalsCase{"float_123", Slot::of(123.456F), "f", 3},
        DecimalsCase{"float_large", Slot::of(12345678.0F), "f", 0},
        // The type letter chooses the trial conversion.
        DecimalsCase{"exponent_form", Slot::of(12.5), "le", 2}, DecimalsCase{"exponent_upper", Slot::of(12.5), "lE", 2},
        DecimalsCase{"general_form", Slot::of(12.5), "lg", 3},
        DecimalsCase{"letter_after_width", Slot::of(0.203), "%8.1lf", 3},
        DecimalsCase{"no_type_letter_tries_f", Slot::of(0.5), "d", 1},
        // Every value has a count, however long its fixed-point text.
        DecimalsCase{"huge", Slot::of(1e300), "lf", 0}, DecimalsCase{"most_negative", Slot::of(-DBL_MAX), "lf", 0},
        DecimalsCase{"largest_float", Slot::of(FLT_MAX), "f", 0},
        DecimalsCase{"smallest_double", Slot::of(DBL_TRUE_MIN), "le", 0},
        DecimalsCase{"seventeen_digits", Slot::of(DBL_MAX), "le", 10},
        // A value that is no number ends the search at once.
        DecimalsCase{"not_a_number", Slot::of(not_a_number), "lf", 0},
        DecimalsCase{"infinity", Slot::of(infinity), "lf", 0},
        DecimalsCase{"float_infinity", Slot::of(std::numeric_limits<float>::infinity()), "f", 0}),
    testing_support::case_name);

}  // namespace
