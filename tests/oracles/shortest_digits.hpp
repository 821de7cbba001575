// The shortest digits of a double as the C++ library's std::to_chars gives
// them in its exponent form: of the shortest decimals that read back, the
// one nearest the value. The library's own shortest digits are compared
// with these.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace testing_support {

// |v| = digits * 10^exponent, with count significant digits.
struct ShortestDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
  int count = 0;
};

// For a finite v other than 0.
inline ShortestDigits shortest_by_to_chars(double v) {
  char text[40];
  char* const end = std::to_chars(text, text + sizeof text - 1, v < 0 ? -v : v, std::chars_format::scientific).ptr;
  *end = '\0';
  ShortestDigits shortest;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c != '.') {
      shortest.digits = shortest.digits * 10 + static_cast<std::uint64_t>(*c - '0');
      ++shortest.count;
    }
  }
  shortest.exponent = static_cast<int>(std::strtol(c + 1, nullptr, 10)) - (shortest.count - 1);
  return shortest;
}

// The count of significant digits of a whole number other than 0.
inline int digit_count_of(std::uint64_t digits) {
  int count = 0;
  for (; digits != 0; digits /= 10) {
    ++count;
  }
  return count;
}

}  // namespace testing_support
