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
  if (commas == 0) {
    return length;
  }
  if (length + commas >= capacity) {
    return 0;
  }
  // From the end: everything right of the first point moves right by all
  // the commas, and each group of three left of a point by the commas
  // still to go in before it. Nothing is moved onto what is still to be
  // read.
  const auto at = [text](std::ptrdiff_t i) -> char& { return text[i]; };
  std::size_t shift = commas;
  std::memmove(text + first + static_cast<std::ptrdiff_t>(shift), text + first,
               length - static_cast<std::size_t>(first) + 1);
  for (std::ptrdiff_t point = first; point >= 1 && shift > 0; point -= 3) {
    if (is_digit(at(point - 1))) {
      --shift;
      at(point + static_cast<std::ptrdiff_t>(shift)) = ',';
    }
    const auto moved = static_cast<std::ptrdiff_t>(shift);
    for (std::ptrdiff_t i = point - 1; i >= point - 3 && i >= 0; --i) {
      at(i + moved) = at(i);
    }
  }
  return length + commas;
}

}  // namespace console_io::detail
