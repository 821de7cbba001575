// The shortest decimal that reads back as a double, and that decimal
// written as a C program's "%.*f" or "%.*g" with the fewest digits would
// write it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace console_io::detail {

// |v| = digits * 10^exponent, digits with no trailing zero (0 for a zero).
struct ShortestDecimal {
  std::uint64_t digits = 0;
  int exponent = 0;
  // Whether digits is, of the decimals with its count of significant
  // digits, the one nearest v (as "%.*g" rounds). It is, but for a few
  // powers of two, whose gap below is half as wide as the one above.
  bool nearest = true;
  int judged_at = 0;  // the power of ten of the last digit whose nearness was judged
};

// For a finite double; its sign is ignored.
ShortestDecimal shortest_decimal(double value);

// The shortest text that reads back as value: in fixed point while
// twenty decimals or fewer do so and |value| < 1e17 ("10", "0.1",
// "3.5909199999999997"), else in "%g"'s form with the fewest significant
// digits that do ("1e-12", "1.5e+20"); "inf", "-inf", "nan" for the
// values that are no number. Returns the length, or 0 when the text and
// its end do not fit.
std::size_t write_shortest(double value, char* text, std::size_t size);

}  // namespace console_io::detail
