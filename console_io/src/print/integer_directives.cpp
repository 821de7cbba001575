// How C writes an integer: the digits of the magnitude in the base of the
// conversion; a precision is the fewest digits, with zeros before them (and
// no digits at all for 0 at precision 0); "#" asks octal for a leading 0
// and hexadecimal for "0x" or "0X" before a value other than 0; d and i
// put a sign before a negative value, and "+" or " " before another; the
// width pads with blanks before, or after with "-", or with zeros between
// the sign or prefix and the digits with "0" when no precision is given.
#include "print/integer_directives.hpp"

#include <string_view>

#include "numbers/decimal_digits.hpp"

namespace console_io::detail {

namespace {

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

// The sign or prefix before the digits, in lead; its length.
std::size_t lead_of(const Directive& directive, unsigned flags, bool negative, unsigned long long magnitude,
                    char (&lead)[2]) {
  const char conversion = directive.conversion;
  if (conversion == 'd' || conversion == 'i') {
    lead[0] = sign_of(flags, negative);
    return lead[0] != '\0' ? 1 : 0;
  }
  if ((conversion == 'x' || conversion == 'X') && (flags & flag_hash) != 0 && magnitude != 0) {
    lead[0] = '0';
    lead[1] = conversion;
    return 2;
  }
  return 0;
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
  const unsigned flags = flag_bits(directive);
  char lead[2];
  const std::size_t lead_length =
      directive.conversion == 'c' ? 0 : lead_of(directive, flags, negative, magnitude, lead);
  if (directive.conversion == 'c') {
    digit_room[most_digits - 1] = static_cast<char>(static_cast<unsigned char>(magnitude));
    digits = digits_end - 1;
  } else if (!(magnitude == 0 && directive.precision == 0)) {
    digits = digits_of(magnitude, base_of(directive.conversion), directive.conversion == 'X', digit_room + most_digits);
  }
  const auto digit_count = static_cast<std::size_t>(digits_end - digits);
  if (directive.precision > 0 && static_cast<std::size_t>(directive.precision) > digit_count) {
    zeros = static_cast<std::size_t>(directive.precision) - digit_count;
  }
  if (directive.conversion == 'o' && (flags & flag_hash) != 0 && zeros == 0 && (digit_count == 0 || *digits != '0')) {
    zeros = 1;
  }
  // Zeros pad only where no precision says how many digits there are.
  return lay_out(directive, flags, std::string_view(lead, lead_length), zeros, std::string_view(digits, digit_count),
                 directive.precision < 0 && directive.conversion != 'c', text, capacity);
}

}  // namespace console_io::detail
