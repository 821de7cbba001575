// The integer directives against the C formatter, which is the oracle:
// every flag each conversion takes, widths and precisions from none to 99,
// over the values of every integer slot.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "c_directive.hpp"
#include "print/integer_directives.hpp"

namespace {

using console_io::detail::Directive;

// The directive as the C formatter reads it, with the length modifier of
// the argument handed over.
std::string composed(const Directive& directive) {
  return testing_support::c_directive(directive, directive.conversion != 'c' ? "ll" : "");
}

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
// What the C formatter writes for the argument, handed over as the library
// hands it: a long long for d and i, the bits as an unsigned long long for
// o, u, x and X, an int for c.
std::string by_the_c_formatter(const Directive& directive, long long value, unsigned long long bits) {
  char text[512];
  const std::string format = composed(directive);
  switch (directive.conversion) {
    case 'd':
    case 'i':
      std::snprintf(text, sizeof text, format.c_str(), value);
      break;
    case 'c':
      std::snprintf(text, sizeof text, format.c_str(), static_cast<int>(bits));
      break;
    default:
      std::snprintf(text, sizeof text, format.c_str(), bits);
      break;
  }
  return text;
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

std::string by_the_library(const Directive& directive, long long value, unsigned long long bits) {
  char text[512];
  const bool signed_conversion = directive.conversion == 'd' || directive.conversion == 'i';
  const bool negative = signed_conversion && value < 0;
  const unsigned long long magnitude = !signed_conversion ? bits
                                       : negative         ? 0ULL - static_cast<unsigned long long>(value)
                                                          : static_cast<unsigned long long>(value);
  const std::size_t length =
      console_io::detail::write_integer_directive(directive, negative, magnitude, text, sizeof text);
  return std::string(text, length);
}

// A value of a slot and its bits at the slot's width.
struct SlotValue {
  long long value;
  unsigned long long bits;
};

std::vector<SlotValue> slot_values() {
  std::vector<SlotValue> values;
  for (const long long v : {0LL, 1LL, -1LL, 7LL, 8LL, 42LL, -42LL, 255LL, 4095LL, 32767LL, -32768LL, 65535LL,
                            2147483647LL, -2147483648LL, 4294967295LL}) {
    values.push_back({v, static_cast<unsigned long long>(static_cast<std::uint32_t>(v))});
    values.push_back({v, static_cast<unsigned long long>(static_cast<std::uint16_t>(v))});
  }
  values.push_back({LLONG_MIN, static_cast<unsigned long long>(LLONG_MIN)});
  values.push_back({LLONG_MAX, ULLONG_MAX});
  return values;
}

TEST(IntegerDirectives, WriteWhatTheCFormatterWrites) {
  std::mt19937 random(20261224);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  const std::vector<SlotValue> values = slot_values();
  std::size_t compared = 0;
  for (const char conversion : {'d', 'i', 'u', 'o', 'x', 'X', 'c'}) {
    for (int trial = 0; trial < 3000; ++trial) {
      // None, small ones where the padding shows, and the largest.
      const Directive directive = testing_support::random_directive(random, conversion, {3, 2, 25});
      const SlotValue& v = values[random() % values.size()];
      const SlotValue value = conversion == 'c' ? SlotValue{0, 0x20 + v.bits % 95} : v;
      ASSERT_EQ(by_the_library(directive, value.value, value.bits),
                by_the_c_formatter(directive, value.value, value.bits))
          << composed(directive) << " of " << value.value << " (bits " << value.bits << ")";
      ++compared;
    }
  }
  EXPECT_EQ(compared, 7U * 3000U);
}

// The cases C spells out: no digits for 0 at precision 0, except octal's
// "#" zero; a precision overrides the zero flag; "+" wins over " ".
TEST(IntegerDirectives, KeepCsEdgeCases) {
  struct Case {
    const char* flags;
    int width;
    int precision;
    char conversion;
    long long value;
    const char* text;
  };
  for (const Case& c :
       {Case{"", -1, 0, 'd', 0, ""}, Case{"", 3, 0, 'd', 0, "   "}, Case{"#", -1, 0, 'o', 0, "0"},
        Case{"#", -1, 0, 'x', 0, ""}, Case{"#", -1, -1, 'x', 0, "0"}, Case{"#", -1, -1, 'X', 255, "0XFF"},
        Case{"0", 6, 3, 'd', -5, "  -005"}, Case{"0", 6, -1, 'd', -5, "-00005"}, Case{"+ ", -1, -1, 'd', 5, "+5"},
        Case{" ", -1, -1, 'd', 5, " 5"}, Case{"-0", 5, -1, 'd', 5, "5    "}, Case{"#0", 8, -1, 'x', 255, "0x0000ff"},
        Case{"#", 5, -1, 'o', 8, "  010"}}) {
    Directive directive;
    std::strcpy(directive.flags, c.flags);
    directive.width = c.width;
    directive.precision = c.precision;
    directive.conversion = c.conversion;
    EXPECT_EQ(by_the_library(directive, c.value, static_cast<unsigned long long>(c.value)), c.text)
        << composed(directive) << " of " << c.value;
  }
}

TEST(IntegerDirectives, WriteNothingBeyondTheirRoom) {
  Directive directive;
  directive.width = 10;
  directive.conversion = 'd';
  char text[10] = "unchanged";
  EXPECT_EQ(console_io::detail::write_integer_directive(directive, false, 42, text, sizeof text), 0U);
  EXPECT_STREQ(text, "unchanged");
  char room[11];
  EXPECT_EQ(console_io::detail::write_integer_directive(directive, false, 42, room, sizeof room), 10U);
  EXPECT_STREQ(room, "        42");
}

}  // namespace
