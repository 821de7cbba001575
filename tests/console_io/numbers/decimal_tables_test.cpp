// The powers and decades engineering notation scales and counts with are
// what the C library's pow and log10 give on glibc, where their tables were
// made: checked here against those functions, at every power, at the
// doubles next to every decade's threshold, at both ends of every binary
// exponent, and at random doubles.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "numbers/decimal_tables.hpp"

namespace {

#if defined(__GLIBC__)

using console_io::detail::decade;

int glibc_decade(double x) { return static_cast<int>(std::floor(std::log10(x))); }

TEST(DecimalTables, PowersOfTenAreWhatPowGives) {
  for (int k = console_io::detail::lowest_power_of_ten; k <= console_io::detail::highest_power_of_ten; ++k) {
    EXPECT_EQ(console_io::detail::glibc_pow10(k), std::pow(10.0, k)) << k;
  }
}

double threshold(int k) {
  using namespace console_io::detail;
  const auto offset = static_cast<std::uint64_t>(std::int64_t{decade_threshold_offsets[k - lowest_decade]});
  return double_of_bits(nearest_double_bits_of_power(k) - offset);
}

TEST(DecimalTables, DecadesAreWhatLog10Gives) {
  using console_io::detail::lowest_decade;
  for (int k = lowest_decade + 1; k <= console_io::detail::highest_decade; ++k) {
    const double at = threshold(k);
    for (const double x :
         {at, std::nextafter(at, 0.0), std::nextafter(at, HUGE_VAL), std::nextafter(std::nextafter(at, 0.0), 0.0)}) {
      if (x > 0 && std::isfinite(x)) {
        EXPECT_EQ(decade(x, std::ilogb(x)), glibc_decade(x)) << std::hexfloat << x;
      }
    }
  }
  // The first and the last double of every binary exponent: decade's guess
  // from the exponent is right there or one below.
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double first = std::ldexp(1.0, exponent);
    const double last = exponent < 1023 ? std::nextafter(std::ldexp(1.0, exponent + 1), 0.0) : DBL_MAX;
    EXPECT_EQ(decade(first, exponent), glibc_decade(first)) << exponent;
    EXPECT_EQ(decade(last, exponent), glibc_decade(last)) << exponent;
  }
  std::mt19937_64 random(42);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random() >> 1;  // positive
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    if (x > 0 && std::isfinite(x)) {
      ASSERT_EQ(decade(x, std::ilogb(x)), glibc_decade(x)) << std::hexfloat << x;
    }
  }
}

#endif

}  // namespace
