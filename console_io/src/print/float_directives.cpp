// How C writes a double, from its exact digits.
//
// Each conversion keeps the double's exact digits (exact_decimal.cpp) down
// to a place and rounds the rest to nearest, ties to even, as the C
// library does in its default rounding mode:
//
//   f keeps the places down to 10^-precision;
//   e keeps precision + 1 significant digits and writes the place of the
//     first as the exponent (a rounding that carries makes a new first
//     digit, and the exponent one more);
//   g with P significant digits (the precision; 6 when none is given, 1
//     for 0) writes as f with P - 1 - X decimals when the exponent X that
//     e with P - 1 decimals has is at least -4 and below P, and as e with
//     P - 1 decimals otherwise; without "#" it then drops the zeros that
//     end the decimals, and a point that ends the number.
//
// The flags: "-" pads after the number instead of before; "0" pads with
// zeros after the sign (never an infinity or a NaN); "+" and " " put a
// sign before a positive value; "#" keeps the point when no decimal
// follows it. An infinity is "inf" and a NaN "nan", in capitals for E, F
// and G, with the sign of its sign bit.
#include "print/float_directives.hpp"

#include <console_io/console_io.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numbers/decimal_digits.hpp"
#include "numbers/exact_decimal.hpp"
#include "print/fixed_decimals.hpp"

namespace console_io::detail {

namespace {

// A text under construction in a local buffer.
struct Body {
  char text[ExactDecimal::most_digits + 16];
  std::size_t length = 0;

  void add(char c) {
    if (length < sizeof text) {
      text[length++] = c;
    }
  }

  void append(const char* from, std::size_t count) {
    count = count < sizeof text - length ? count : sizeof text - length;
    std::memcpy(text + length, from, count);
    length += count;
  }

  void repeat(char c, std::size_t count) {
    count = count < sizeof text - length ? count : sizeof text - length;
    std::memset(text + length, c, count);
    length += count;
  }
};

// The digits of the places from `high` down to `low` (high >= low), in
// runs: zeros above the first digit, the digits, zeros below the last.
void add_places(Body& body, const ExactDecimal& decimal, int high, int low) {
  if (decimal.count == 0 || low > decimal.first_place() || high < decimal.last_place) {
    const int count = high - low + 1;
    body.repeat('0', static_cast<std::size_t>(count));
    return;
  }
  const int first = decimal.first_place();
  if (high > first) {
    body.repeat('0', static_cast<std::size_t>(high - first));
    high = first;
  }
  const int lowest_digit = low > decimal.last_place ? low : decimal.last_place;
  const int count = high - lowest_digit + 1;
  body.append(decimal.digits + (first - high), static_cast<std::size_t>(count));
  if (lowest_digit > low) {
    body.repeat('0', static_cast<std::size_t>(lowest_digit - low));
  }
}

void add_fixed(Body& body, const ExactDecimal& decimal, int precision, bool point) {
  const int highest = decimal.count > 0 && decimal.first_place() > 0 ? decimal.first_place() : 0;
  add_places(body, decimal, highest, 0);
  if (precision > 0 || point) {
    body.add('.');
  }
  if (precision > 0) {
    add_places(body, decimal, -1, -precision);
  }
}

void add_exponent_form(Body& body, const ExactDecimal& decimal, int precision, bool point, char letter) {
  const int exponent = decimal.count > 0 ? decimal.first_place() : 0;
  body.add(decimal.digit_at(exponent));
  if (precision > 0 || point) {
    body.add('.');
  }
  if (precision > 0) {
    add_places(body, decimal, exponent - 1, exponent - precision);
  }
  body.add(letter);
  body.add(exponent < 0 ? '-' : '+');
  const auto magnitude = static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent);
  char digits[8];
  const char* first = write_digits_ending_at(magnitude, digits + sizeof digits);
  if (magnitude < 10) {
    body.add('0');  // at least two digits
  }
  body.append(first, static_cast<std::size_t>(digits + sizeof digits - first));
}

// g's dropping of the zeros that end the decimals, and of a point left
// at the end; an exponent stays where it is.
void drop_trailing_zeros(Body& body, std::size_t start) {
  std::size_t end = body.length;
  std::size_t exponent = end;
  for (std::size_t i = start; i < end; ++i) {
    if (body.text[i] == 'e' || body.text[i] == 'E') {
      exponent = i;
      break;
    }
  }
  const char* point = static_cast<const char*>(std::memchr(body.text + start, '.', exponent - start));
  if (point == nullptr) {
    return;
  }
  std::size_t last = exponent;
  while (last > start && body.text[last - 1] == '0') {
    --last;
  }
  if (last > start && body.text[last - 1] == '.') {
    --last;
  }
  std::memmove(body.text + last, body.text + exponent, end - exponent);
  body.length = last + (end - exponent);
}

// Below 2^63 and with at most 18 decimals the fixed-point digits come from
// integer arithmetic, without the exact digits of the whole value.
bool add_fixed_in_integers(Body& body, double magnitude, int precision, bool point) {
  const std::size_t written =
      write_fixed(magnitude, precision, body.text + body.length, sizeof body.text - body.length);
  if (written == 0) {
    return false;
  }
  body.length += written;
  if (point && precision == 0) {
    body.add('.');
  }
  return true;
}

void add_number(Body& body, double magnitude, char conversion, int precision, bool point) {
  const bool fixed = conversion == 'f' || conversion == 'F';
  if (fixed && add_fixed_in_integers(body, magnitude, precision, point)) {
    return;
  }
  ExactDecimal decimal;
  exact_decimal(magnitude, decimal);
  const bool upper = conversion == 'E' || conversion == 'G';
  switch (conversion) {
    case 'f':
    case 'F':
      round_to(decimal, -precision);
      add_fixed(body, decimal, precision, point);
      return;
    case 'e':
    case 'E':
      if (decimal.count > 0) {
        round_to(decimal, decimal.first_place() - precision);
      }
      add_exponent_form(body, decimal, precision, point, upper ? 'E' : 'e');
      return;
    default:
      break;
  }
  const int significant = precision == 0 ? 1 : precision;
  ExactDecimal in_exponent_form = decimal;
  int exponent = 0;
  if (decimal.count > 0) {
    round_to(in_exponent_form, decimal.first_place() - (significant - 1));
    exponent = in_exponent_form.first_place();
  }
  const std::size_t start = body.length;
  if (exponent >= -4 && exponent < significant) {
    const int decimals = significant - 1 - exponent;
    round_to(decimal, -decimals);
    add_fixed(body, decimal, decimals, point);
  } else {
    // With "#" the C library writes no decimals when the rounding carried
    // a value of P whole digits into the next power of ten: "%#.2g" of
    // 99.99 is "1.e+02" (the standard's form would be "1.0e+02"). The
    // library keeps the C library's text.
    const bool carried_out_of_fixed = point && decimal.count > 0 && decimal.first_place() == significant - 1;
    add_exponent_form(body, in_exponent_form, carried_out_of_fixed ? 0 : significant - 1, point, upper ? 'E' : 'e');
  }
  if (!point) {
    drop_trailing_zeros(body, start);
  }
}

}  // namespace

std::size_t write_float_directive(const Directive& directive, double value, char* text, std::size_t capacity) {
  constexpr int default_precision = 6;
  const unsigned flags = flag_bits(directive);
  const char conversion = directive.conversion;
  const bool upper = conversion == 'E' || conversion == 'F' || conversion == 'G';
  Body body;
  const bool finite = std::isfinite(value);
  if (!finite) {
    const char* word = std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
    for (const char* c = word; *c != '\0'; ++c) {
      body.add(*c);
    }
  } else {
    add_number(body, std::fabs(value), conversion, directive.precision < 0 ? default_precision : directive.precision,
               (flags & flag_hash) != 0);
  }
  const char sign = sign_of(flags, std::signbit(value));
  // An infinity or a NaN is padded with blanks only.
  const std::size_t length = lay_out(directive, flags, std::string_view(&sign, sign != '\0' ? 1 : 0), 0,
                                     std::string_view(body.text, body.length), finite, text, capacity);
  if (length == 0 && capacity > 0) {
    *text = '\0';
  }
  return length;
}

}  // namespace console_io::detail

namespace console_io {

std::size_t fixed_into(char* text, std::size_t size, double value, int decimals) {
  constexpr int most_decimals = 20;
  if (decimals < 0 || decimals > most_decimals) {
    if (size > 0) {
      *text = '\0';
    }
    return 0;
  }
  detail::Directive directive;
  directive.conversion = 'f';
  directive.precision = decimals;
  return detail::write_float_directive(directive, value, text, size);
}

}  // namespace console_io
