// Digit grouping.
//
// The first insertion point is found from the number's end: three places
// left of its last "." or, without one, two places left of its last digit,
// so that exactly three digits stand to the right of it. From there the
// point walks left three places at a time to the start of the text, and a
// comma goes in wherever the character just left of the point is a digit:
// a sign or a blank before the number never gets one ("-123" stays, "-1234"
// becomes "-1,234"). An insertion moves only what lies right of the point,
// so the points are the same in the text as it stands and as it grows, and
// the commas can be counted before any goes in. Nothing right of the first
// point is touched: decimals and exponents stay as they are.
#include "digit_grouping.hpp"

#include "characters.hpp"

#include <cstring>

namespace console_io::detail {

namespace {

// The first insertion point; negative when nothing is to be inserted.
std::ptrdiff_t first_insertion_point(const char* text, std::size_t scope) {
  const auto end = static_cast<std::ptrdiff_t>(scope);
  for (std::ptrdiff_t i = end - 1; i >= 0; --i) {
    if (text[i] == '.') {
      return i - 3;
    }
  }
  for (std::ptrdiff_t i = end - 1; i >= 0; --i) {
    if (is_digit(text[i])) {
      return i - 2;
    }
  }
  return -1;
}

}  // namespace

std::size_t group_digits(char* text, std::size_t length, std::size_t capacity, std::size_t scope) {
  const std::ptrdiff_t first = first_insertion_point(text, scope);
  std::size_t commas = 0;
  for (std::ptrdiff_t point = first; point >= 1; point -= 3) {
    commas += is_digit(text[point - 1]) ? 1 : 0;
  }
  if (length + commas >= capacity) {
    return 0;
  }
  for (std::ptrdiff_t point = first; point >= 1; point -= 3) {
    if (is_digit(text[point - 1])) {
      std::memmove(text + point + 1, text + point, length - static_cast<std::size_t>(point) + 1);
      text[point] = ',';
      ++length;
    }
  }
  return length;
}

}  // namespace console_io::detail
