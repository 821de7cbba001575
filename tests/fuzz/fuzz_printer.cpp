// Arbitrary specification text with arbitrary value bytes. cf, ndp and vpr
// must stay sanitizer-clean and either print the value or refuse it; and
// for "lf", "f", "le" and "e" the printed text must read back within the
// precision that ndp chose.
//
// Input: the specification (up to 16 bytes, ended by a NUL or by its
// length), then the value bytes.
#include <console_io/console_io.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_console.hpp"
#include "reference_scan.hpp"

namespace {

constexpr std::size_t longest_spec = 16;

std::string hex(const unsigned char* bytes, std::size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

std::string printed(const void* slot, const char* spec) {
  fuzzing::ScriptedConsole console(nullptr, 0);
  console_io::vpr("", slot, spec);
  return console.take_output();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Commas stand exactly before every three integral digits; returns the
// number with them removed.
bool ungroup(const std::string& text, std::string& plain) {
  std::size_t start = text[0] == '-' ? 1 : 0;
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    point = text.size();
  }
  const std::string integral = text.substr(start, point - start);
  plain = text.substr(0, start);
  for (std::size_t i = 0; i < integral.size(); ++i) {
    const std::size_t from_end = integral.size() - i;
    if (from_end % 4 == 0) {
      if (integral[i] != ',') {
        return false;
      }
    } else if (!is_digit(integral[i])) {
      return false;
    } else {
      plain += integral[i];
    }
  }
  plain += text.substr(point);
  return !integral.empty() && integral[0] != ',';
}

template <typename Value>
void check_fixed(Value value, const char* spec) {
  if (!std::isfinite(value)) {
    return;
  }
  const std::string text = printed(&value, spec);
  std::string plain;
  if (!ungroup(text, plain)) {
    fuzzing::fail("the digits are not grouped by three", std::string(spec) + " wrote '" + text + "'");
  }
  std::int16_t decimals = 0;
  {
    fuzzing::ScriptedConsole console(nullptr, 0);
    decimals = console_io::ndp(&value, spec);
  }
  const double read_back = std::strtod(plain.c_str(), nullptr);
  double difference = 0;
  if constexpr (sizeof(Value) == sizeof(float)) {
    difference = static_cast<double>(value) - static_cast<double>(fuzzing::reference_float(read_back));
  } else {
    difference = value - read_back;
  }
  const double allowed = decimals < 10 ? 1e-9 : 0.5e-10 + std::fabs(static_cast<double>(value)) * 0x1p-52;
  if (!(std::fabs(difference) < allowed)) {
    fuzzing::fail("the printed value does not read back within its precision",
                  std::string(spec) + " wrote '" + text + "' with " + std::to_string(decimals) + " decimals");
  }
}

// "M E x": x a multiple of three, M (commas removed) at least 1 and about
// the value over 10^x, within ndp's precision and the rounding of the
// steps that made it: a few units in the last place of M's type.
template <typename Value>
void check_engineering(Value value, const char* spec) {
  if (!std::isfinite(value)) {
    return;
  }
  const std::string text = printed(&value, spec);
  const std::size_t e = text.find(" E");
  if (e == std::string::npos) {
    fuzzing::fail("no engineering form", std::string(spec) + " wrote '" + text + "'");
  }
  std::string mantissa;
  if (!ungroup(text.substr(0, e), mantissa)) {
    fuzzing::fail("the mantissa is not a grouped number", std::string(spec) + " wrote '" + text + "'");
  }
  char* end = nullptr;
  const long exponent = std::strtol(text.c_str() + e + 2, &end, 10);
  if (*end != '\0' || exponent % 3 != 0 || text[e + 2] == '+') {
    fuzzing::fail("the exponent is not a plain multiple of three", std::string(spec) + " wrote '" + text + "'");
  }
  const long double m = std::strtold(mantissa.c_str(), nullptr);
  if (value == 0) {
    if (text != "0 E0") {
      fuzzing::fail("zero is not 0 E0", text);
    }
    return;
  }
  const long double expected = static_cast<long double>(value) * std::pow(10.0L, static_cast<long double>(-exponent));
  const long double relative = sizeof(Value) == sizeof(float) ? 1e-6L : 1e-13L;
  const long double allowed = 1e-9L + relative * std::fabs(expected);
  if (!(std::fabs(m - expected) <= allowed) || std::fabs(m) < 1 - 1e-9L) {
    fuzzing::fail("the engineering form is not the value", std::string(spec) + " wrote '" + text + "'");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char spec[longest_spec + 1] = {};
  std::size_t spec_length = 0;
  while (spec_length < size && spec_length < longest_spec && data[spec_length] != 0) {
    spec[spec_length] = static_cast<char>(data[spec_length]);
    ++spec_length;
  }
  const std::size_t value_start = spec_length < size && data[spec_length] == 0 ? spec_length + 1 : spec_length;
  // Room for any type, and a string that always ends inside the slot.
  alignas(double) unsigned char slot[72] = {};
  std::memcpy(slot, data + value_start, std::min<std::size_t>(size - value_start, 64));

  const std::int8_t expected_code = console_io::classify(spec);
  std::int8_t code = 0;
  std::string classified;
  std::string decimals_written;
  std::string written;
  std::int16_t decimals = 0;
  {
    fuzzing::ScriptedConsole console(nullptr, 0);
    code = console_io::cf(spec);
    classified = console.take_output();
    decimals = console_io::ndp(slot, spec);
    decimals_written = console.take_output();
    console_io::vpr("", slot, spec);
    written = console.take_output();
  }
  const std::string message = code < 0 ? "cf ERROR\n" : "";
  const std::string details = "spec " + hex(reinterpret_cast<unsigned char*>(spec), spec_length) + ", value " +
                              hex(slot, 8) + ", wrote '" + written + "'";
  if (code != expected_code || classified != message || decimals_written != message) {
    fuzzing::fail("cf disagrees with the classification", details);
  }
  if (decimals < 0 || decimals > 10) {
    fuzzing::fail("ndp answered outside 0 to 10", details);
  }
  if (code < 0 && written != "cf ERROR\nvpr ERROR\n") {
    fuzzing::fail("a specification without a type was not refused", details);
  }

  double as_double = 0;
  float as_float = 0;
  std::memcpy(&as_double, slot, sizeof as_double);
  std::memcpy(&as_float, slot, sizeof as_float);
  check_fixed(as_double, "lf");
  check_fixed(as_float, "f");
  check_engineering(as_double, "le");
  check_engineering(as_float, "e");
  return 0;
}
