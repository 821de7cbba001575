// Digit grouping.
//
// The first insertion point is found from the number's end: three places
// left of its last "." or, without one, two places left of its last digit,
// so that exactly three digits stand to the right of it. From there the
// point walks left three places at a time to the start of the text, and a
// comma goes in wherever the character just left of the point is a digit:
// a sign or a blank before the number never gets one ("-123" stays, "-1234"
// becomes "-1,234"). An insertion moves only what lies right of the point,
// so each next point is taken in the text as it now stands. Nothing right of
// the first point is touched: decimals and exponents stay as they are.
#include "digit_grouping.hpp"

#include "characters.hpp"

#include <cassert>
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

void group_digits(char* text, std::size_t capacity, std::size_t scope) {
  std::size_t length = std::strlen(text);
  for (std::ptrdiff_t point = first_insertion_point(text, scope); point >= 1; point -= 3) {
    // The caller's text has room for every comma its number can take; one
    // that would not fit is not inserted rather than overrun the text.
    assert(length + 1 < capacity);
    if (is_digit(text[point - 1]) && length + 1 < capacity) {
      std::memmove(text + point + 1, text + point, length - static_cast<std::size_t>(point) + 1);
      text[point] = ',';
      ++length;
    }
  }
}

}  // namespace console_io::detail
