// Digit grouping.
//
// The first insertion point is found from the number's end: three places
// left of its last "." or, without one, two places left of its last digit,
// so that exactly three digits stand to the right of it. From there the
// point walks left three places at a time to the start of the text, and a
// comma goes in wherever the character just left of the point is a digit:
// a sign or a blank before the number never gets one ("-123" stays, "-1234"
// becomes "-1,234"). The number's digits stand together, so the commas are
// counted from where its first digit stands. An insertion moves only what lies right of the point,
// so the points are the same in the text as it stands and as it grows, and
// the commas can be counted before any goes in. Nothing right of the first
// point is touched: decimals and exponents stay as they are.
#include "print/digit_grouping.hpp"

#include "numbers/characters.hpp"

#include <cstring>

namespace console_io::detail {

namespace {

// The first insertion point; negative when nothing is to be inserted.
std::ptrdiff_t first_insertion_point(const char* text, std::size_t scope) {
  const auto end = static_cast<std::ptrdiff_t>(scope);
  // The last ".", by the C library's search for the first and any after it.
  const char* point = nullptr;
  for (const char* next = static_cast<const char*>(std::memchr(text, '.', scope)); next != nullptr;
       next = static_cast<const char*>(std::memchr(next + 1, '.', scope - static_cast<std::size_t>(next + 1 - text)))) {
    point = next;
  }
  if (point != nullptr) {
    return point - text - 3;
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
  // The number's digits stand together after whatever precedes them (blanks,
  // a sign): a point takes a comma when a digit stands left of it, so the
  // commas are the points from the first digit on.
  std::ptrdiff_t first_digit = 0;
  while (first_digit < first && !is_digit(text[first_digit])) {
    ++first_digit;
  }
  // The number's integral digits run from its first digit to three past
  // the first point (which is at least -3: the count is never negative).
  const std::size_t commas = commas_among(static_cast<std::size_t>(first + 3 - first_digit));
  if (commas == 0) {
    return length;
  }
  if (length + commas >= capacity) {
    return 0;
  }
  // From the end: everything right of the first point moves right by all
  // the commas; then, point by point leftwards, a comma goes in and the
  // three digits left of the point follow it, moved by the commas still to
  // go in. The characters still to be moved are never overwritten, and
  // once the last comma is in, the rest stays where it is.
  std::memmove(text + first + static_cast<std::ptrdiff_t>(commas), text + first,
               length - static_cast<std::size_t>(first) + 1);
  const char* from = text + first;
  char* to = text + first + static_cast<std::ptrdiff_t>(commas);
  for (std::size_t left = commas;;) {
    *--to = ',';
    if (--left == 0) {
      break;
    }
    to -= 3;
    from -= 3;
    to[2] = from[2];
    to[1] = from[1];
    to[0] = from[0];
  }
  return length + commas;
}

}  // namespace console_io::detail
