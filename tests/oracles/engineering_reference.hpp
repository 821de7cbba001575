// The engineering form as the steps first wrote it, kept as the reference
// that the library's form is compared with: E = floor(log10|x|), M = |x| *
// 10^-E in the value's own type, then M * 10 and E - 1 until E is a
// multiple of three and M >= 1; the mantissa printed with ndp's decimals.
// Next to powers of ten its mantissa can print as 1000 ("1000 E18" for
// 1e21); everywhere else the library must write exactly this text.
#pragma once

#include <console_io/console_io.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

struct ReferenceForm {
  std::string mantissa;  // as printed, before any digit grouping
  int exponent = 0;
};

template <typename Mantissa>
ReferenceForm reference_engineering_form(Mantissa value) {
  Mantissa mantissa = 0;
  std::int16_t exponent = 0;
  if (value != 0) {
    const double magnitude = std::fabs(static_cast<double>(value));
    exponent = static_cast<std::int16_t>(std::floor(std::log10(magnitude)));
    double scaled = magnitude;
    int shift = -exponent;
    if (shift > 308) {
      scaled *= std::pow(10.0, 300);
      shift -= 300;
    }
    mantissa = static_cast<Mantissa>(scaled * std::pow(10.0, static_cast<double>(shift)));
    while (!(std::abs(exponent) % 3 == 0 && mantissa >= 1)) {
      mantissa = static_cast<Mantissa>(mantissa * 10);
      --exponent;
    }
    const Mantissa sign = value > 0 ? 1 : -1;
    mantissa = static_cast<Mantissa>(sign * mantissa);
  }
  const char* ndp_spec = sizeof(Mantissa) == sizeof(float) ? "f" : "lf";
  const std::int16_t decimals = console_io::ndp(&mantissa, ndp_spec);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), static_cast<double>(mantissa));
  return ReferenceForm{text, exponent};
}

}  // namespace testing_support
