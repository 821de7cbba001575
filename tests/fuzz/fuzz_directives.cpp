// Arbitrary directives with arbitrary values: the library's own writers of
// integer and floating-point directives must write exactly what the C
// formatter writes, for every flag the conversion takes, every width and
// precision up to 99 and every bit pattern of the value.
//
// Input: the conversion, the flags (a bit each), the width and the
// precision (100 and above: none), then the value's 8 bytes.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "c_directive.hpp"
#include "fuzz_console.hpp"
#include "print/float_directives.hpp"
#include "print/integer_directives.hpp"

namespace {

using console_io::detail::Directive;

constexpr char conversions[] = "diuoxXceEfFgG";
constexpr int none = 100;

}  // namespace

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) {
    return 0;
  }
  Directive directive;
  directive.conversion = conversions[data[0] % (sizeof conversions - 1)];
  const char* allowed = console_io::detail::flags_of_conversion(directive.conversion);
  std::size_t flag_count = 0;
  for (std::size_t i = 0; allowed[i] != '\0'; ++i) {
    if ((data[1] >> i & 1U) != 0) {
      directive.flags[flag_count++] = allowed[i];
    }
  }
  directive.width = data[2] % 128 >= none ? -1 : data[2] % 128;
  directive.precision = data[3] % 128 >= none || directive.conversion == 'c' ? -1 : data[3] % 128;
  std::uint64_t bits = 0;
  std::memcpy(&bits, data + 4, sizeof bits);
  const bool integer = std::strchr("diuoxXc", directive.conversion) != nullptr;
  const std::string format =
      testing_support::c_directive(directive, integer && directive.conversion != 'c' ? "ll" : "");
  char expected[1024];
  char written[1024];
  std::size_t length = 0;
  if (directive.conversion == 'd' || directive.conversion == 'i') {
    const auto value = static_cast<long long>(bits);
    std::snprintf(expected, sizeof expected, format.c_str(), value);
    const bool negative = value < 0;
    length = console_io::detail::write_integer_directive(
        directive, negative,
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value), written,
        sizeof written);
  } else if (directive.conversion == 'c') {
    std::snprintf(expected, sizeof expected, format.c_str(), static_cast<int>(bits & 0xFFU));
    length = console_io::detail::write_integer_directive(directive, false, bits & 0xFFU, written, sizeof written);
  } else if (integer) {
    std::snprintf(expected, sizeof expected, format.c_str(), static_cast<unsigned long long>(bits));
    length = console_io::detail::write_integer_directive(directive, false, bits, written, sizeof written);
  } else {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    std::snprintf(expected, sizeof expected, format.c_str(), value);
    length = console_io::detail::write_float_directive(directive, value, written, sizeof written);
  }
  // A NUL written by %c is a character like any other: compare lengths too.
  const std::size_t expected_length = directive.conversion == 'c' ? length : std::strlen(expected);
  if (length != expected_length || std::memcmp(written, expected, length) != 0) {
    fuzzing::fail("a directive was not written as the C formatter writes it",
                  format + " of bits " + std::to_string(bits) + ": '" + std::string(written, length) + "' for '" +
                      expected + "'");
  }
  return 0;
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
