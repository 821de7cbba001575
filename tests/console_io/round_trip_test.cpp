// Whatever vpr shows for a value, typed back as shown into the same type
// and specification, stores the number the text denotes. What a text
// denotes comes from the independent statement of the reading rules that
// the fuzzers use; integers must come back as the very value printed.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console.hpp"
#include "reference_scan.hpp"

namespace {

using testing_support::capturing_stdout;
using testing_support::on_console;

// Answers longer than the 39 characters a line keeps cannot be typed back
// as shown; what fits is checked.
constexpr std::size_t answer_limit = 39;
constexpr int values_per_spec = 400;

template <typename Value>
std::string shown(const Value& value, const char* spec) {
  return capturing_stdout([&] { console_io::vpr("", &value, spec); });
}

// Types every text back, one line each, into the same type and
// specification; the default differs from every value a test makes.
template <typename Value>
std::vector<Value> typed_back(const std::vector<std::string>& texts, const char* spec, double default_value) {
  std::string input;
  for (const std::string& text : texts) {
    input += text + "\n";
  }
  std::vector<Value> stored(texts.size());
  on_console(input, [&] {
    for (Value& value : stored) {
      console_io::vin("Q", &value, spec, default_value, "");
    }
  });
  return stored;
}

// Values spread over the magnitudes a spring maker meets and far beyond:
// a decimal of up to six digits at a random decade, random bits, and whole
// numbers.
template <typename Value>
Value random_floating(std::mt19937_64& random, int kind) {
  std::uniform_int_distribution<int> decade(-14, 14);
  std::uniform_int_distribution<int> digits(1, 999999);
  const double sign = (random() & 1U) != 0 ? -1.0 : 1.0;
  switch (kind % 3) {
    case 0:
      return static_cast<Value>(sign * digits(random) * std::pow(10.0, decade(random) - 6));
    case 1: {
      Value value{};
      do {
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
      } while (!std::isfinite(value));
      return value;
    }
    default:
      return static_cast<Value>(sign * static_cast<double>(digits(random)));
  }
}

template <typename Value>
void expect_floating_round_trip(const char* spec) {
  std::mt19937_64 random(20261222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::vector<std::string> texts;
  for (int i = 0; texts.size() < values_per_spec && i < 20 * values_per_spec; ++i) {
    const std::string text = shown(random_floating<Value>(random, i), spec);
    if (text.size() <= answer_limit) {
      texts.push_back(text);
    }
  }
  ASSERT_EQ(texts.size(), values_per_spec) << spec;
  constexpr double default_value = 271828.0;
  const std::vector<Value> stored = typed_back<Value>(texts, spec, default_value);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    double denoted = 0;
    ASSERT_TRUE(fuzzing::reference_decimal(texts[i], denoted)) << spec << " '" << texts[i] << "'";
    const Value expected = sizeof(Value) == sizeof(float) ? static_cast<Value>(fuzzing::reference_float(denoted))
                                                          : static_cast<Value>(denoted);
    EXPECT_EQ(stored[i], expected) << spec << " '" << texts[i] << "'";
    EXPECT_EQ(std::signbit(stored[i]), std::signbit(expected)) << spec << " '" << texts[i] << "'";
  }
}

template <typename Value>
void expect_integer_round_trip(const char* spec) {
  std::mt19937_64 random(1222);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::vector<Value> values;
  std::vector<std::string> texts;
  for (int i = 0; i < values_per_spec; ++i) {
    Value value{};
    const std::uint64_t bits = random() >> (i % 4 * 16);  // small values as well as wide ones
    std::memcpy(&value, &bits, sizeof value);
    values.push_back(value);
    texts.push_back(shown(value, spec));
  }
  const std::vector<Value> stored = typed_back<Value>(texts, spec, 0.5);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(stored[i], values[i]) << spec << " '" << texts[i] << "'";
  }
}

TEST(RoundTrip, FloatingPointTextsStoreTheNumberTheyDenote) {
  for (const char* spec : {"lf", "lF", "le", "lE", "lg", "lG", "lf in", "le in", "%.3lf", "%+.2lf", "%12.4le"}) {
    expect_floating_round_trip<double>(spec);
  }
  for (const char* spec : {"f", "F", "e", "E", "g", "G", "f mm", "%.4e"}) {
    expect_floating_round_trip<float>(spec);
  }
}

// A default is shown in the prompt exactly as vpr shows the value, by
// whichever way the prompt composes it.
template <typename Value>
void expect_defaults_shown_as_printed(const char* spec) {
  std::mt19937_64 random(2212);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::vector<Value> values = {std::numeric_limits<Value>::quiet_NaN(), std::numeric_limits<Value>::infinity(),
                               -std::numeric_limits<Value>::infinity(), Value{0}, -Value{0}};
  for (int i = 0; i < values_per_spec; ++i) {
    values.push_back(random_floating<Value>(random, i));
  }
  for (const Value value : values) {
    Value slot{};
    const std::string written =
        on_console("\n", [&] { console_io::vin("Q", &slot, spec, static_cast<double>(value), "in"); });
    ASSERT_EQ(written, "Q [" + shown(value, spec) + " in] ? ") << spec << " " << value;
  }
}

TEST(RoundTrip, DefaultsAreShownAsPrinted) {
  for (const char* spec : {"lf", "lF", "\nlf", "lf in", "le", "lg", "%.3lf"}) {
    expect_defaults_shown_as_printed<double>(spec);
  }
  for (const char* spec : {"f", "F", "e"}) {
    expect_defaults_shown_as_printed<float>(spec);
  }
}

TEST(RoundTrip, IntegerTextsStoreTheValueShown) {
  for (const char* spec : {"d", "i", "d in", "%+d", "%06d", "%-8d|"}) {
    expect_integer_round_trip<std::int16_t>(spec);
  }
  for (const char* spec : {"u", "hu"}) {
    expect_integer_round_trip<std::uint16_t>(spec);
  }
  expect_integer_round_trip<std::int16_t>("hd");
  for (const char* spec : {"ld", "%12ld"}) {
    expect_integer_round_trip<std::int32_t>(spec);
  }
  expect_integer_round_trip<std::uint32_t>("lu");
}

TEST(RoundTrip, CharactersAndTextsComeBackAsShown) {
  std::mt19937_64 random(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a fixed, reproducible sample
  std::uniform_int_distribution<int> printable(' ', '~');
  std::vector<std::string> texts;
  std::vector<char> characters;
  for (int i = 0; i < values_per_spec; ++i) {
    characters.push_back(static_cast<char>(printable(random)));
    texts.push_back(shown(characters.back(), "c"));
  }
  EXPECT_EQ(typed_back<char>(texts, "c", 1), characters);

  std::uniform_int_distribution<std::size_t> length(1, answer_limit);
  for (int i = 0; i < values_per_spec; ++i) {
    char text[40] = {};
    const std::size_t n = length(random);
    for (std::size_t k = 0; k < n; ++k) {
      text[k] = static_cast<char>(printable(random));
    }
    const std::string line = shown(text, "s");
    char back[40] = "before";
    on_console(line + "\n", [&] { console_io::vin("Q", back, "s", 0, ""); });
    EXPECT_STREQ(back, text);
  }
}

}  // namespace
