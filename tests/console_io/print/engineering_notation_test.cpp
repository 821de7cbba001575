// Engineering notation: the form of float and double values whose
// specification holds an "e" or "E", as vpr writes it; and next to powers
// of ten, where the mantissa as printed lies in [1, 1000) for every finite
// non-zero float and double, and every value whose mantissa the first
// steps did not print as 1000 keeps their text.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "console.hpp"
#include "engineering_reference.hpp"
#include "printed.hpp"
#include "slot.hpp"

namespace {

using testing_support::Slot;

using testing_support::printed;

constexpr double infinity = std::numeric_limits<double>::infinity();

class Forms : public ::testing::TestWithParam<PrintCase> {};

TEST_P(Forms, WriteExactlyTheseBytes) {
  const PrintCase c = GetParam();
  EXPECT_EQ(printed(c.slot, c.spec), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    EngineeringNotation, Forms,
    ::testing::Values(PrintCase{"milli", Slot::of(0.0125), "le", "12.5 E-3"},
                      PrintCase{"milli_float", Slot::of(0.0125F), "e", "12.5 E-3"},
                      PrintCase{"sign_on_mantissa", Slot::of(-0.0125), "le", "-12.5 E-3"},
                      PrintCase{"kilo", Slot::of(123456.0), "le", "123.456 E3"},
                      PrintCase{"kilo_float", Slot::of(123456.0F), "e", "123.456 E3"},
                      PrintCase{"whole_mantissa", Slot::of(47000.0), "le", "47 E3"},
                      PrintCase{"capital_letter_asked", Slot::of(0.5), "lE", "500 E-3"},
                      PrintCase{"mantissa_gets_own_decimals", Slot::of(1.5e-12), "le", "1.5 E-12"},
                      PrintCase{"general_form_chose_exponent", Slot::of(1e20), "lg", "100 E18"},
                      PrintCase{"general_form_chose_fixed", Slot::of(1234567.0), "lg", "1,234,567"},
                      PrintCase{"double_precision", Slot::of(12345678.0), "le", "12.345678 E6"},
                      PrintCase{"single_precision", Slot::of(12345678.0F), "e", "12.345677 E6"},
                      PrintCase{"text_after_letter", Slot::of(0.0125), "le in", "12.5 E-3 in"},
                      PrintCase{"trigger_in_text_after", Slot::of(12.34), "lf feet", "12.34 E0 feet"},
                      PrintCase{"fixed_text_not_rewritten", Slot::of(0.0125), "lf", "0.0125"},
                      PrintCase{"large_mantissa_exponent", Slot::of(DBL_MAX), "le", "179.769313486 E306"},
                      // Values the steps leave open: zero, no number, the subnormals.
                      PrintCase{"zero", Slot::of(0.0), "le", "0 E0"},
                      PrintCase{"negative_zero", Slot::of(-0.0), "le", "0 E0"},
                      PrintCase{"zero_text_after", Slot::of(0.0F), "e in", "0 E0 in"},
                      PrintCase{"infinity_kept", Slot::of(infinity), "le", "inf"},
                      PrintCase{"minus_infinity_kept", Slot::of(-infinity), "lE", "-INF"},
                      PrintCase{"infinity_trigger_after", Slot::of(infinity), "lf feet", "inf feet"},
                      PrintCase{"not_a_number_kept", Slot::of(std::numeric_limits<double>::quiet_NaN()), "le", "nan"},
                      PrintCase{"subnormal", Slot::of(5e-310), "le", "500 E-312"},
                      PrintCase{"smallest_subnormal", Slot::of(DBL_TRUE_MIN), "le", "4.940656458 E-324"},
                      PrintCase{"smallest_normal", Slot::of(DBL_MIN), "le", "22.250738585 E-309"},
                      PrintCase{"float_subnormal", Slot::of(1e-45F), "e", "1.4012985 E-45"},
                      // With "%", only the number the conversion printed is replaced; the
                      // trigger still looks at the whole text.
                      PrintCase{"format_literal_before", Slot::of(0.0125), "D=%le", "D=12.5 E-3"},
                      PrintCase{"format_literal_after", Slot::of(0.0125), "%.2le in", "12.5 E-3 in"},
                      PrintCase{"format_precision_unused", Slot::of(0.0125), "%+12.1le", "12.5 E-3"},
                      PrintCase{"format_trigger_before", Slot::of(12.5), "Speed %lf", "Speed 12.5 E0"}),
    testing_support::case_name);

template <typename Value>
const char* exponent_spec() {
  return sizeof(Value) == sizeof(float) ? "e" : "le";
}

// Each value printed with "e" or "le", one line each, in one capture.
template <typename Value>
std::vector<std::string> printed_forms(const std::vector<Value>& values) {
  const std::string written = testing_support::capturing_stdout([&] {
    for (const Value& value : values) {
      console_io::vpr("", &value, exponent_spec<Value>());
      std::fputc('\n', stdout);
    }
  });
  std::vector<std::string> lines;
  std::istringstream stream(written);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

struct Form {
  std::string mantissa;
  int exponent = 0;
  bool well_formed = false;
};

Form parse_form(const std::string& text) {
  Form form;
  const std::size_t blank = text.find(" E");
  if (blank == std::string::npos) {
    return form;
  }
  form.mantissa = text.substr(0, blank);
  char* end = nullptr;
  const std::string exponent = text.substr(blank + 2);
  form.exponent = static_cast<int>(std::strtol(exponent.c_str(), &end, 10));
  form.well_formed = !exponent.empty() && *end == '\0';
  return form;
}

// The values next to 10^k: the nearest value of the type, one unit in the
// last place either side, over the type's whole range.
template <typename Value>
std::vector<Value> around_powers_of_ten() {
  std::vector<Value> values;
  const int lowest = std::numeric_limits<Value>::min_exponent10 - std::numeric_limits<Value>::digits10 - 2;
  const int highest = std::numeric_limits<Value>::max_exponent10;
  for (int k = lowest; k <= highest; ++k) {
    const auto power = static_cast<Value>(std::strtold(("1e" + std::to_string(k)).c_str(), nullptr));
    if (power == 0) {
      continue;
    }
    for (const Value v :
         {std::nextafter(power, Value{0}), power, std::nextafter(power, std::numeric_limits<Value>::infinity())}) {
      if (std::isfinite(v) && v != 0) {
        values.push_back(v);
        values.push_back(-v);
      }
    }
  }
  return values;
}

template <typename Value>
void expect_mantissas_within_range(const std::vector<Value>& values, double relative_tolerance) {
  const std::vector<std::string> lines = printed_forms(values);
  ASSERT_EQ(lines.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Form form = parse_form(lines[i]);
    ASSERT_TRUE(form.well_formed) << lines[i];
    const double mantissa = std::strtod(form.mantissa.c_str(), nullptr);
    EXPECT_GE(std::fabs(mantissa), 1.0) << lines[i];
    EXPECT_LT(std::fabs(mantissa), 1000.0) << lines[i];
    EXPECT_EQ(form.mantissa.find(','), std::string::npos) << lines[i];
    EXPECT_EQ(form.exponent % 3, 0) << lines[i];
    const long double denoted = std::strtold((form.mantissa + "e" + std::to_string(form.exponent)).c_str(), nullptr);
    const long double value = values[i];
    EXPECT_LE(std::fabs(static_cast<double>((denoted - value) / value)), relative_tolerance)
        << lines[i] << " for " << static_cast<double>(values[i]);
  }
}

TEST(EngineeringNotationNearPowersOfTen, DoubleMantissasPrintBetweenOneAndAThousand) {
  expect_mantissas_within_range(around_powers_of_ten<double>(), 1e-9);
}

TEST(EngineeringNotationNearPowersOfTen, FloatMantissasPrintBetweenOneAndAThousand) {
  expect_mantissas_within_range(around_powers_of_ten<float>(), 1e-6);
}

// The nearest double to a normal power of ten is 1, 10 or 100 E3j.
TEST(EngineeringNotationNearPowersOfTen, NormalDoublePowersPrintWhole) {
  std::vector<double> powers;
  std::vector<std::string> expected;
  for (int k = -307; k <= 308; ++k) {
    powers.push_back(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
    const int below = ((k % 3) + 3) % 3;
    expected.push_back(std::string("100", static_cast<std::size_t>(below + 1)) + " E" + std::to_string(k - below));
  }
  EXPECT_EQ(printed_forms(powers), expected);
}

struct NearThousandCase {
  const char* name;
  double value;
  const char* spec;
  const char* written;
};

class EngineeringNotationRoundingUp : public ::testing::TestWithParam<NearThousandCase> {};

TEST_P(EngineeringNotationRoundingUp, MovesToTheNextExponent) {
  const NearThousandCase c = GetParam();
  const std::string written = testing_support::capturing_stdout([&] { console_io::vpr("", &c.value, c.spec); });
  EXPECT_EQ(written, c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineeringNotationRoundingUp,
                         ::testing::Values(NearThousandCase{"power_21", 1e21, "le", "1 E21"},
                                           NearThousandCase{"below_power_21", 999999999999999868928.0, "le", "1 E21"},
                                           NearThousandCase{"rounds_to_mega", 999999.9999995, "le", "1 E6"},
                                           NearThousandCase{"rounds_to_kilo", 999.9999999995, "le", "1 E3"},
                                           NearThousandCase{"rounds_to_one", 0.9999999999995, "le", "1 E0"},
                                           NearThousandCase{"rounds_to_milli", 0.0009999999999995, "le", "1 E-3"},
                                           NearThousandCase{"negative_with_units", -1e24, "le m", "-1 E24 m"},
                                           NearThousandCase{"general_form", 1e21, "lg", "1 E21"},
                                           NearThousandCase{"just_not_rounding", 999999.999998, "le",
                                                            "999.999999998 E3"},
                                           NearThousandCase{"format_given", 1e21, "%le", "1 E21"}),
                         testing_support::case_name);

TEST(EngineeringNotationRoundingUp, FloatsToo) {
  const float kilo = 999.99999F;  // the float 1000
  const float below = std::nextafter(1e21F, 0.0F);
  EXPECT_EQ(printed_forms(std::vector<float>{kilo, 1e21F, -1e21F, below, 1e-30F, 1e38F}),
            (std::vector<std::string>{"1 E3", "1 E21", "-1 E21", "999.99994 E18", "1 E-30", "100 E36"}));
}

// What the first steps printed, where their mantissa did not round to 1000.
template <typename Value>
std::string expected_form(Value value) {
  const testing_support::ReferenceForm reference = testing_support::reference_engineering_form(value);
  const bool negative = reference.mantissa[0] == '-';
  const std::string magnitude = reference.mantissa.substr(negative ? 1 : 0);
  const std::size_t point = magnitude.find('.');
  if (magnitude.substr(0, point) == "1000") {
    return std::string(negative ? "-" : "") + "1 E" + std::to_string(reference.exponent + 3);
  }
  return reference.mantissa + " E" + std::to_string(reference.exponent);
}

template <typename Value, typename Bits>
std::vector<Value> random_values(std::mt19937_64& random, std::size_t count) {
  std::vector<Value> values;
  std::uniform_int_distribution<int> decade(-40, 40);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  while (values.size() < count) {
    Value v{};
    switch (values.size() % 4) {
      case 0: {  // any bit pattern
        const auto bits = static_cast<Bits>(random());
        std::memcpy(&v, &bits, sizeof v);
        break;
      }
      case 1:  // a few decimals at some decade
        v = static_cast<Value>(std::round(unit(random) * 1e6) * std::pow(10.0, decade(random)));
        break;
      case 2:  // within a few parts in 1e12 of a power of ten
        v = static_cast<Value>(std::pow(10.0, decade(random)) * (1 + unit(random) * 1e-12));
        break;
      default:  // just below a power of ten, within ndp's tolerance of the mantissa
        v = static_cast<Value>(std::pow(10.0, decade(random)) * (1 - std::fabs(unit(random)) * 1e-9));
        break;
    }
    if (std::isfinite(v) && v != 0) {
      values.push_back(v);
    }
  }
  return values;
}

template <typename Value>
void expect_reference_forms(const std::vector<Value>& values) {
  const std::vector<std::string> lines = printed_forms(values);
  ASSERT_EQ(lines.size(), values.size());
  std::size_t differences = 0;
  for (std::size_t i = 0; i < values.size() && differences < 10; ++i) {
    const std::string expected = expected_form(values[i]);
    if (lines[i] != expected) {
      ++differences;
      ADD_FAILURE() << "value " << static_cast<double>(values[i]) << " printed " << lines[i] << ", expected "
                    << expected;
    }
  }
}

// The first steps scaled with pow and log10, and the library's tables hold
// what glibc's give (decimal_tables_test checks that). Another C library's
// pow rounds some powers differently (mingw-w64's, seen under Wine: the
// last digit of a ten-decimal mantissa), which changes the reference, not
// the library: this comparison stands where the tables came from.
#if defined(__GLIBC__)
TEST(EngineeringNotationAgainstTheFirstSteps, DoublesPrintTheSameText) {
  // A fixed seed, so that a failure shows again on the next run.
  std::mt19937_64 random(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  expect_reference_forms(random_values<double, std::uint64_t>(random, 40000));
  expect_reference_forms(around_powers_of_ten<double>());
}
#endif

TEST(EngineeringNotationAgainstTheFirstSteps, FloatsPrintTheSameText) {
  std::mt19937_64 random(1222);  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  expect_reference_forms(random_values<float, std::uint32_t>(random, 40000));
  expect_reference_forms(around_powers_of_ten<float>());
}

}  // namespace
