// Reading one item from an answer line, by the console's own rules rather
// than the C library's: no hexadecimal, no words for infinity or
// not-a-number, no dependence on the locale.
#pragma once

#include <cstdint>

namespace console_io::detail {

// A decimal as an integer and a power of ten, while it is small enough
// for the exact cases: up to 19 digits.
struct ShortDecimal {
  std::uint64_t digits = 0;
  std::int64_t digit_count = 0;
  std::int64_t exponent = 0;

  // A run of digits [digit, end): the first 19 of the number make the
  // integer, and every one counts.
  void add_run(const char* digit, const char* end, bool after_point) {
    const std::int64_t run = end - digit;
    for (; digit != end && digit_count < 19; ++digit, ++digit_count) {
      digits = digits * 10 + static_cast<std::uint64_t>(*digit - '0');
    }
    digit_count += end - digit;
    exponent -= after_point ? run : 0;
  }
};

// Where the item read ends, and what its reading could not settle.
struct Scanned {
  const char* end = nullptr;
  // A float or double read with one digit group's comma ("1,234"), which
  // might have been meant as a decimal comma.
  bool ambiguous_comma = false;
  // Read as an inch fraction (N/D, W N/D, W-N/D) rather than a decimal.
  bool fraction = false;
  bool negative = false;
  // An integer whose magnitude is 2^64 or more: its bits are those of the
  // number modulo 2^64.
  bool beyond_64_bits = false;
  // An integer that does not fit the slot it is read into, kept to the
  // slot's width of low bits.
  bool wrapped = false;
  const char* number = nullptr;  // past the white space and the sign
  // A decimal as scan_decimal read it, when it has at most 19 digits: what
  // scaled_decimal needs of it to convert it in one division.
  ShortDecimal decimal;
};

// Passes over the white space that the conversions but "%c" pass over:
// blanks, and the other characters of C's isspace in the classic locale.
const char* skip_white_space(const char* text);
// The blanks between the parts of an answer: spaces and tabs.
const char* skip_blanks(const char* text);

// "%c": the first character of the line, whatever it is; none on an empty line.
bool scan_character(const char* line, char& character, Scanned& scanned);

// "%d", "%u" and their short and long forms: white space, an optional sign,
// then decimal digits, as many as follow, perhaps in digit groups
// ("150,000"). The number is kept modulo 2^64 in two's complement, so its
// low 16 or 32 bits are those of the whole number.
bool scan_integer(const char* line, std::uint64_t& bits, Scanned& scanned);

// The float and double conversions: white space, an optional sign, then an
// inch fraction (N/D, W N/D, W-N/D) or digits with at most one decimal
// point (at least one digit), the integral ones perhaps in digit groups,
// then optionally an exponent, recognised only when digits follow its e or
// E, or the engineering form's " E". Where neither a point nor a digit
// group stands before it, a comma before a digit that cannot begin a digit
// group is the decimal point ("1,25", "0,035"); "1,234" is 1234, and
// ambiguous_comma says so. The number may be of any length: it is read
// from the whole line, and correctly rounded to double; beyond the double
// range it is the infinity of its sign, below it the zero of its sign.
bool scan_decimal(const char* line, double& value, Scanned& scanned);
bool scan_decimal(const char* line, double& value);

// The number that scan_decimal read, as scanned says, times numerator /
// denominator (neither zero), rounded once to float (single) or double.
double scaled_decimal(const Scanned& scanned, std::uint32_t numerator, std::uint32_t denominator, bool single);

// The low 32 bits of the whole part of the same, cut toward zero and
// negated for a minus: all that an integer slot, at most 32 bits wide,
// keeps of it. Exact for every decimal, however many digits or whatever
// exponent it has, and for a fraction of runs of up to 600 digits each (as
// a fraction's value is); a longer fraction's is taken from its double.
std::uint64_t scaled_low_bits(const Scanned& scanned, std::uint32_t numerator, std::uint32_t denominator);

}  // namespace console_io::detail
