// How C writes a double, from its exact digits.
//
// A finite double is exactly m * 2^e with m below 2^53: for e >= 0 the
// whole number m * 2^e, and for e < 0 the whole number m * 5^-e times
// 10^e. So its decimal digits are those of one whole number D, the last
// of them in the place 10^k (k = 0, or e): at most 767 digits, for the
// smallest subnormal. Each conversion keeps the digits down to a place and
// rounds the rest to nearest, ties to even, as the C library does in its
// default rounding mode:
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
#include "float_directives.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "decimal_digits.hpp"
#include "double_fields.hpp"
#include "exact_ratio.hpp"
#include "fixed_decimals.hpp"
#include "rounding.hpp"

namespace console_io::detail {

namespace {

constexpr int most_digits = 800;

// value = digits * 10^last_place; no digits for 0.
struct Decimal {
  char digits[most_digits];
  int count = 0;
  int last_place = 0;

  [[nodiscard]] int first_place() const { return last_place + count - 1; }

  [[nodiscard]] char digit_at(int place) const {
    return place < last_place || place > first_place() ? '0' : digits[first_place() - place];
  }
};

// 5^13, the largest power of five in 32 bits.
constexpr std::uint32_t five_to_13 = 1220703125U;

void multiply_by_power_of_five(BigInteger& n, int exponent) {
  for (; exponent >= 13; exponent -= 13) {
    n.multiply_add(five_to_13, 0);
  }
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) {
    rest *= 5;
  }
  n.multiply_add(rest, 0);
}

// The exact digits of a finite magnitude, without the zeros that would
// end them.
void exact_decimal(double magnitude, Decimal& decimal) {
  decimal.count = 0;
  decimal.last_place = 0;
  const BinaryValue v = binary_of(magnitude);
  if (v.significand == 0) {
    return;
  }
  // The whole number m * 2^e, or m * 5^-e with the point -e places from
  // its end, in words.
  std::uint64_t words[BigInteger::capacity / 2];  // NOLINT(cppcoreguidelines-pro-type-member-init): filled below
  std::size_t used = 0;
  int last_place = 0;
  if (v.exponent >= 0) {
    // m < 2^53 shifted: two words at most, the rest zeros below them.
    const auto low_word = static_cast<std::size_t>(v.exponent / 64);
    const int shift = v.exponent % 64;
    std::fill(words, words + low_word, std::uint64_t{0});
    words[low_word] = v.significand << shift;
    words[low_word + 1] = shift == 0 ? 0 : v.significand >> (64 - shift);
    used = low_word + (words[low_word + 1] != 0 ? 2 : 1);
  } else {
    BigInteger n(v.significand);
    multiply_by_power_of_five(n, -v.exponent);
    used = n.to_words(words);
    last_place = v.exponent;
  }
  // Nineteen digits a chunk, from the last; then written from the first.
  constexpr std::size_t chunk_digits = 19;
  std::uint64_t chunks[most_digits / chunk_digits + 1];
  int chunk_count = 0;
  while (used != 0) {
    chunks[chunk_count++] = divide_words(words, used, integer_powers_of_ten.of[chunk_digits]);
  }
  const std::size_t leading = digit_count(chunks[chunk_count - 1]);
  write_last_digits(chunks[chunk_count - 1], leading, decimal.digits + leading);
  char* next = decimal.digits + leading;
  for (int i = chunk_count - 2; i >= 0; --i) {
    write_last_digits(chunks[i], chunk_digits, next + chunk_digits);
    next += chunk_digits;
  }
  // The zeros that end the digits raise the last place: whole chunks of
  // them first, then those of the lowest chunk that is not 0 (the leading
  // chunk is never 0).
  int zeros = 0;
  int lowest = 0;
  for (; chunks[lowest] == 0; ++lowest) {
    zeros += static_cast<int>(chunk_digits);
  }
  for (std::uint64_t chunk = chunks[lowest]; chunk % 10 == 0; chunk /= 10) {
    ++zeros;
  }
  const int count = static_cast<int>(next - decimal.digits) - zeros;
  last_place += zeros;
  decimal.count = count;
  decimal.last_place = last_place;
}

// Keeps the places down to `place`, the rest rounded to nearest, ties to
// even. The digits come straight from exact_decimal: the last one is not
// 0, so anything dropped after the first dropped digit is more than 0.
void round_to(Decimal& decimal, int place) {
  if (decimal.count == 0 || place <= decimal.last_place) {
    return;
  }
  const int kept = decimal.first_place() - place + 1;
  if (kept < 0) {
    decimal.count = 0;  // below half a unit of the place
    decimal.last_place = place;
    return;
  }
  const char first_dropped = decimal.digits[kept];
  const bool more_dropped = decimal.count - 1 > kept;
  const bool kept_odd = kept > 0 && (decimal.digits[kept - 1] - '0') % 2 == 1;
  const bool up = rounds_up(first_dropped > '5' || (first_dropped == '5' && more_dropped),
                            first_dropped == '5' && !more_dropped, kept_odd);
  decimal.count = kept;
  decimal.last_place = place;
  if (!up) {
    return;
  }
  int i = kept - 1;
  while (i >= 0 && decimal.digits[i] == '9') {
    decimal.digits[i--] = '0';
  }
  if (i >= 0) {
    ++decimal.digits[i];
    return;
  }
  // Every kept digit was 9, or none was kept: a new first digit.
  std::memmove(decimal.digits + 1, decimal.digits, static_cast<std::size_t>(decimal.count));
  decimal.digits[0] = '1';
  ++decimal.count;
}

// A text under construction in a local buffer.
struct Body {
  char text[most_digits + 16];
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
void add_places(Body& body, const Decimal& decimal, int high, int low) {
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

void add_fixed(Body& body, const Decimal& decimal, int precision, bool point) {
  const int highest = decimal.count > 0 && decimal.first_place() > 0 ? decimal.first_place() : 0;
  add_places(body, decimal, highest, 0);
  if (precision > 0 || point) {
    body.add('.');
  }
  if (precision > 0) {
    add_places(body, decimal, -1, -precision);
  }
}

void add_exponent_form(Body& body, const Decimal& decimal, int precision, bool point, char letter) {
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
  Decimal decimal;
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
  Decimal in_exponent_form = decimal;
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
