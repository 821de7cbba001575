// ln x: x is 2^e r with r in [sqrt(1/2), sqrt(2)), by exact scaling by
// powers of two; then ln r = 2 atanh(z) = 2 (z + z^3/3 + z^5/5 + ...) with
// z = (r - 1) / (r + 1), so |z| <= 0.1716 and z^2 <= 0.0295: the twelfth
// term is below 1e-18 of the first. ln x = e ln 2 + ln r, with ln 2 in two
// parts, the first with its low bits zero, so that e times it is exact.
//
// exp y: y = k ln 2 + t with k the nearest whole number to y / ln 2, so
// |t| <= 0.347; e^t by its Taylor series to t^17 / 17!, below 1e-22; then
// scaled by 2^k exactly.
//
// arcsine x: for x up to 1/2, the series x + (1/2) x^3/3 + (1 3)/(2 4) x^5/5
// + ..., whose n-th term is below 4^-n of the first, so 28 terms reach
// 1e-17; above 1/2, asin x = pi/2 - 2 asin(sqrt((1 - x) / 2)), whose
// argument is at most 1/2 (1 - x is exact there).
#include "elementary_functions.hpp"

#include <cmath>
#include <limits>

namespace mandrel {

namespace {

constexpr double ln2_high = 6.93147180369123816490e-01;  // 0x3FE62E42FEE00000
constexpr double ln2_low = 1.90821492927058770002e-10;
constexpr double two_to_64 = 18446744073709551616.0;
constexpr double sqrt_two = 1.4142135623730951;
constexpr double half_pi = 1.5707963267948966;
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

double natural_log(double x) {
  int exponent = 0;
  while (x >= two_to_64) {
    x /= two_to_64;
    exponent += 64;
  }
  while (x < 1 / two_to_64) {
    x *= two_to_64;
    exponent -= 64;
  }
  while (x >= sqrt_two) {
    x /= 2;
    ++exponent;
  }
  while (x < sqrt_two / 2) {
    x *= 2;
    --exponent;
  }
  const double z = (x - 1) / (x + 1);
  const double z2 = z * z;
  constexpr int terms = 12;
  double sum = 0;
  for (int n = terms - 1; n >= 0; --n) {
    sum = 1.0 / (2 * n + 1) + z2 * sum;
  }
  const double ln_r = 2 * z * sum;
  return exponent * ln2_high + (exponent * ln2_low + ln_r);
}

// 2^k exactly, k within the exponents of a double.
double scaled_by_power_of_two(double value, int k) {
  while (k >= 64) {
    value *= two_to_64;
    k -= 64;
  }
  while (k <= -64) {
    value /= two_to_64;
    k += 64;
  }
  while (k > 0) {
    value *= 2;
    --k;
  }
  while (k < 0) {
    value /= 2;
    ++k;
  }
  return value;
}

double exponential(double y) {
  constexpr double largest = 709.8;    // e^709.8 is near the largest double
  constexpr double smallest = -745.2;  // e^-745.2 is below half the least subnormal
  if (y > largest) {
    return std::numeric_limits<double>::infinity();
  }
  if (y < smallest) {
    return 0;
  }
  // y / ln 2 is within 1076 of 0 here: a safe cast, rounded to nearest.
  const double quotient = y / (ln2_high + ln2_low);
  const int whole = static_cast<int>(quotient < 0 ? quotient - 0.5 : quotient + 0.5);
  const double k = whole;
  const double t = (y - k * ln2_high) - k * ln2_low;
  constexpr int terms = 17;
  double sum = 1;
  for (int n = terms; n >= 1; --n) {
    sum = 1 + t * sum / n;
  }
  return scaled_by_power_of_two(sum, whole);
}

// The coefficients (1 3 ... (2n-1)) / (2 4 ... 2n) / (2n + 1), worked
// out by the compiler.
constexpr int arcsine_terms = 28;
struct ArcsineCoefficients {
  double of[arcsine_terms];
};
constexpr ArcsineCoefficients arcsine_coefficients() {
  ArcsineCoefficients coefficients{};
  double product = 1;
  for (int n = 0; n < arcsine_terms; ++n) {
    coefficients.of[n] = product / (2 * n + 1);
    product *= (2.0 * n + 1) / (2.0 * n + 2);
  }
  return coefficients;
}
constexpr ArcsineCoefficients arcsine_series_coefficients = arcsine_coefficients();

// Summed from the smallest term up.
double arcsine_series(double x) {
  const double x2 = x * x;
  double sum = 0;
  for (int n = arcsine_terms - 1; n >= 0; --n) {
    sum = arcsine_series_coefficients.of[n] + x2 * sum;
  }
  return x * sum;
}

}  // namespace

double power(double x, double y) {
  if (!(x > 0) || !std::isfinite(x) || !std::isfinite(y)) {
    return not_a_number;
  }
  if (y == 0 || x == 1) {
    return 1;
  }
  return exponential(y * natural_log(x));
}

double logarithm(double x) {
  if (!(x > 0) || !std::isfinite(x)) {
    return not_a_number;
  }
  return natural_log(x);
}

double arcsine(double x) {
  if (!(x >= 0 && x <= 1)) {
    return not_a_number;
  }
  if (x <= 0.5) {
    return arcsine_series(x);
  }
  return half_pi - 2 * arcsine_series(std::sqrt((1 - x) / 2));
}

}  // namespace mandrel
