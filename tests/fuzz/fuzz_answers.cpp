// Arbitrary standard input for one question of each type. vin must consume
// exactly one line, write the slot at its own width only, and store exactly
// what the reference statement of the reading rules says.
//
// Input: byte 0 chooses the specification, bytes 1-8 are the default (a
// double), the rest is standard input.
#include <console_io/console_io.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_console.hpp"
#include "reference_scan.hpp"

namespace {

// Plays one input through vin and through an independent reference, then compares the two. The
// entry point splits the bytes, puts the slot in the middle of a guarded region and runs the
// question on a scripted console. It checks the input consumed, then the prompt, then every byte
// of the region against a copy that expected_slot has filled in.
constexpr const char* specs[] = {"c",  "s", "hd", "hu",    "d",   "u",     "ld",
                                 "lu", "f", "lf", "%.3lf", "%5d", "x=%hu", "%+.2e"};
constexpr std::size_t slot_offset = 32;
constexpr unsigned char guard = 0xA5;

// The code is used as an index unchecked, so each entry of specs must classify to 0 through 9.
std::size_t width_of(std::int8_t code) {
  constexpr std::size_t widths[] = {1, 40, 2, 2, 2, 2, 4, 4, 4, 8};
  return widths[code];
}

std::string describe(const char* spec, double default_value, const std::string& input) {
  std::string text = "spec '" + std::string(spec) + "', default ";
  char number[64];
  // "%a" writes the double exactly, in hexadecimal, so a failing default can be reproduced to the
  // bit.
  std::snprintf(number, sizeof number, "%a", default_value);
  text += number;
  text += ", input of " + std::to_string(input.size()) + " bytes";
  return text;
}

// The bytes the slot must hold after the question; false when the
// reference cannot be sure of them.
bool expected_slot(std::int8_t code, const fuzzing::ReferenceLine& line, double default_value,
                   unsigned char* expected) {
  const std::string& answer = line.answer;
  bool sure = true;
  std::uint32_t bits = 0;
  double decimal = 0;
  switch (code) {
    case console_io::code_char: {
      // An empty answer takes the default's low byte: 300 is 0x12C, which leaves 0x2C, a comma.
      const auto value = static_cast<signed char>(
          answer.empty() ? static_cast<unsigned char>(fuzzing::reference_low_bits(default_value))
                         : static_cast<unsigned char>(answer[0]));
      std::memcpy(expected, &value, 1);
      return true;
    }
    case console_io::code_string:
      // On an empty answer the expected bytes stay as they were copied, so the old text must
      // survive. Otherwise only the text and its NUL change, and the bytes after them must still
      // be guard.
      if (!answer.empty()) {
        std::memcpy(expected, answer.c_str(), answer.size() + 1);
      }
      return true;
    case console_io::code_float: {
      const float value = fuzzing::reference_in_inches(line.whole, true, decimal, sure)
                              ? static_cast<float>(decimal)
                              : fuzzing::reference_float(default_value);
      std::memcpy(expected, &value, sizeof value);
      return sure;
    }
    case console_io::code_double: {
      const double value = fuzzing::reference_in_inches(line.whole, false, decimal, sure) ? decimal : default_value;
      std::memcpy(expected, &value, sizeof value);
      return sure;
    }
    default: {
      std::uint64_t converted = 0;
      // Conversion is tried before the plain reading: "1ft" asked in inches is 12, where the
      // digits alone would give 1.
      if (fuzzing::reference_integer_in_other_unit(line.whole, converted, sure)) {
        bits = static_cast<std::uint32_t>(converted);
      } else if (!fuzzing::reference_integer(line.whole, bits)) {
        bits = static_cast<std::uint32_t>(fuzzing::reference_low_bits(default_value));
      }
      // Little-endian: the slot's width of low bytes.
      for (std::size_t i = 0; i < width_of(code); ++i) {
        // For 70000, or 0x11170, a two-byte slot expects 0x70 then 0x11, which is 4464.
        expected[i] = static_cast<unsigned char>(bits >> (8 * i));
      }
      return sure;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) {
    // libFuzzer keeps an input out of its corpus when the result is -1.
    return -1;
  }
  const char* spec = specs[data[0] % (sizeof specs / sizeof specs[0])];
  double default_value = 0;
  std::memcpy(&default_value, data + 1, sizeof default_value);
  const std::string input(reinterpret_cast<const char*>(data + 9), size - 9);
  const std::int8_t code = console_io::classify(spec);

  unsigned char region[128];
  std::memset(region, guard, sizeof region);
  unsigned char* slot = region + slot_offset;
  if (code == console_io::code_string) {
    // A string question shows the slot's old text as its default, so the slot needs a terminated
    // string before vin runs.
    std::memcpy(slot, "init", 5);
  }
  unsigned char expected[128];
  // Copied after the slot is set up, so the two regions differ only where an answer is stored.
  std::memcpy(expected, region, sizeof region);

  long consumed = 0;
  std::string written;
  {
    fuzzing::ScriptedConsole console(data + 9, size - 9);
    console_io::vin("Q", slot, spec, default_value, "in");
    consumed = console.consumed();
    written = console.take_output();
  }

  const fuzzing::ReferenceLine line = fuzzing::first_line(input);
  if (consumed != static_cast<long>(line.consumed)) {
    fuzzing::fail("vin did not consume exactly one line", describe(spec, default_value, input) + ": consumed " +
                                                              std::to_string(consumed) + ", expected " +
                                                              std::to_string(line.consumed));
  }
  // A string prompt shows no units. The size test keeps the subtraction below from wrapping and
  // the head and tail from overlapping.
  const std::string tail = code == console_io::code_string ? "] ? " : " in] ? ";
  if (written.rfind("Q [", 0) != 0 || written.size() < tail.size() + 3 ||
      written.compare(written.size() - tail.size(), tail.size(), tail) != 0) {
    fuzzing::fail("the question is not laid out as question [default units] ?",
                  describe(spec, default_value, input) + ": wrote '" + written + "'");
  }
  // Where the reference is unsure, only the stored bytes go uncompared; consumption and layout
  // have been checked by now.
  if (!expected_slot(code, line, default_value, expected + slot_offset)) {
    return 0;
  }
  if (code == console_io::code_float) {
    // Any not-a-number is the right float for a not-a-number default.
    float stored = 0;
    float wanted = 0;
    std::memcpy(&stored, slot, sizeof stored);
    std::memcpy(&wanted, expected + slot_offset, sizeof wanted);
    // Two NaNs may differ in their bits, so the stored ones are accepted as expected. A double
    // gets no such allowance: a NaN default must be kept bit for bit.
    if (std::isnan(stored) && std::isnan(wanted)) {
      std::memcpy(expected + slot_offset, slot, sizeof stored);
    }
  }
  for (std::size_t i = 0; i < sizeof region; ++i) {
    if (region[i] != expected[i]) {
      // With a two-byte slot, bytes 32 and 33 are inside, and a change at 31 or 34 is reported as
      // a write outside.
      const bool inside = i >= slot_offset && i < slot_offset + width_of(code);
      fuzzing::fail(inside ? "vin stored another value than the reading rules give" : "vin wrote outside the slot",
                    describe(spec, default_value, input) + ": byte " + std::to_string(i) + " is " +
                        std::to_string(region[i]) + ", expected " + std::to_string(expected[i]) + "; answer '" +
                        line.answer + "'");
    }
  }
  return 0;
}
