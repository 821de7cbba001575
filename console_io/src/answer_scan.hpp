// Reading one item from an answer line, by the console's own rules rather
// than the C library's: no hexadecimal, no words for infinity or
// not-a-number, no dependence on the locale.
#pragma once

#include <cstdint>

namespace console_io::detail {

// "%c": the first character of the line, whatever it is; none on an empty line.
bool scan_character(const char* line, char& character);

// "%d", "%u" and their short and long forms: white space, an optional sign,
// then decimal digits, as many as follow. The number is kept modulo 2^64 in
// two's complement, so its low 16 or 32 bits are those of the whole number.
bool scan_integer(const char* line, std::uint64_t& bits);

// The float and double conversions: white space, an optional sign, digits
// with at most one decimal point (at least one digit), then optionally an
// exponent, recognised only when digits follow its e or E. The value is
// correctly rounded to double; beyond the double range it is the infinity of
// its sign, below it the zero of its sign.
bool scan_decimal(const char* line, double& value);

}  // namespace console_io::detail
