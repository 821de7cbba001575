// The tables engineering notation scales and counts with hold what the C
// library's pow and log10 give on glibc, where they were made: checked
// here against those functions, at every entry, at the doubles next to
// every threshold, and at random doubles of every binary exponent.
#include <gtest/gtest.h>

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

TEST(DecimalTables, DecadesAreWhatLog10Gives) {
  using console_io::detail::decade_thresholds;
  using console_io::detail::lowest_decade;
  for (int k = lowest_decade; k <= console_io::detail::highest_decade; ++k) {
    const double threshold = decade_thresholds[k - lowest_decade];
    for (const double x : {threshold, std::nextafter(threshold, 0.0), std::nextafter(threshold, HUGE_VAL),
                           std::nextafter(std::nextafter(threshold, 0.0), 0.0)}) {
      if (x > 0 && std::isfinite(x)) {
        EXPECT_EQ(decade(x, std::ilogb(x)), glibc_decade(x)) << std::hexfloat << x;
      }
    }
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
