// How C writes an integer: the digits of the magnitude in the base of the
// conversion; a precision is the fewest digits, with zeros before them (and
// no digits at all for 0 at precision 0); "#" asks octal for a leading 0
// and hexadecimal for "0x" or "0X" before a value other than 0; d and i
// put a sign before a negative value, and "+" or " " before another; the
// width pads with blanks before, or after with "-", or with zeros between
// the sign or prefix and the digits with "0" when no precision is given.
#include "integer_directives.hpp"

#include <cstring>

#include "decimal_digits.hpp"

namespace console_io::detail {

namespace {

// The flags as bits, read once: most directives have none.
enum Flag : unsigned { minus = 1U, plus = 2U, space = 4U, hash = 8U, zero = 16U };

unsigned flags_of(const Directive& directive) {
  unsigned flags = 0;
  for (const char* flag = directive.flags; *flag != '\0'; ++flag) {
    switch (*flag) {
      case '-':
        flags |= minus;
        break;
      case '+':
        flags |= plus;
        break;
      case ' ':
        flags |= space;
        break;
      case '#':
        flags |= hash;
        break;
      default:
        flags |= zero;
        break;
    }
  }
  return flags;
}

// The digits of the magnitude in the base, most significant first, at the
// end of digits; returns where they begin.
char* digits_of(unsigned long long magnitude, unsigned base, bool upper_case, char* end) {
  if (base == 10) {
    return write_digits_ending_at(magnitude, end);
  }
  const char* letters = upper_case ? "0123456789ABCDEF" : "0123456789abcdef";
  char* first = end;
  do {
    *--first = letters[magnitude % base];
    magnitude /= base;
  } while (magnitude != 0);
  return first;
}

unsigned base_of(char conversion) {
  switch (conversion) {
    case 'o':
      return 8;
    case 'x':
    case 'X':
      return 16;
    default:
      return 10;
  }
}

// The sign or prefix before the digits.
struct Lead {
  char text[3] = {};
  std::size_t length = 0;

  void add(char c) { text[length++] = c; }
};

Lead lead_of(const Directive& directive, unsigned flags, bool negative, unsigned long long magnitude) {
  Lead lead;
  const char conversion = directive.conversion;
  if (conversion == 'd' || conversion == 'i') {
    if (negative) {
      lead.add('-');
    } else if ((flags & plus) != 0) {
      lead.add('+');
    } else if ((flags & space) != 0) {
      lead.add(' ');
    }
  } else if ((conversion == 'x' || conversion == 'X') && (flags & hash) != 0 && magnitude != 0) {
    lead.add('0');
    lead.add(conversion);
  }
  return lead;
}

}  // namespace

std::size_t write_integer_directive(const Directive& directive, bool negative, unsigned long long magnitude, char* text,
                                    std::size_t capacity) {
  // The longest: 22 octal digits of 64 bits, a precision of 99 zeros, a
  // sign or a prefix, and a width of 99 around them.
  constexpr std::size_t most_digits = 128;
  char digit_room[most_digits];
  char* const digits_end = digit_room + most_digits;
  const char* digits = digits_end;
  std::size_t zeros = 0;  // before the digits
  const unsigned flags = flags_of(directive);
  const Lead lead = directive.conversion == 'c' ? Lead{} : lead_of(directive, flags, negative, magnitude);
  if (directive.conversion == 'c') {
    digit_room[most_digits - 1] = static_cast<char>(static_cast<unsigned char>(magnitude));
    digits = digits_end - 1;
  } else if (!(magnitude == 0 && directive.precision == 0)) {
    digits = digits_of(magnitude, base_of(directive.conversion), directive.conversion == 'X', digit_room + most_digits);
  }
  auto digit_count = static_cast<std::size_t>(digits_end - digits);
  if (directive.precision > 0 && static_cast<std::size_t>(directive.precision) > digit_count) {
    zeros = static_cast<std::size_t>(directive.precision) - digit_count;
  }
  if (directive.conversion == 'o' && (flags & hash) != 0 && zeros == 0 && (digit_count == 0 || *digits != '0')) {
    zeros = 1;
  }
  const std::size_t body = lead.length + zeros + digit_count;
  const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
  const std::size_t padding = width > body ? width - body : 0;
  const bool left = (flags & minus) != 0;
  const bool zero_padded = !left && (flags & zero) != 0 && directive.precision < 0 && directive.conversion != 'c';
  if (body + padding + 1 > capacity) {
    return 0;
  }
  // Most directives have no padding and no zeros: nothing is copied for
  // them but the digits.
  char* out = text;
  const auto repeat = [&out](char c, std::size_t count) {
    if (count != 0) {
      std::memset(out, c, count);
      out += count;
    }
  };
  if (!left && !zero_padded) {
    repeat(' ', padding);
  }
  for (std::size_t i = 0; i < lead.length; ++i) {
    *out++ = lead.text[i];
  }
  repeat('0', zero_padded ? zeros + padding : zeros);
  for (const char* digit = digits; digit != digits_end; ++digit) {
    *out++ = *digit;
  }
  if (left) {
    repeat(' ', padding);
  }
  *out = '\0';
  return static_cast<std::size_t>(out - text);
}

}  // namespace console_io::detail
