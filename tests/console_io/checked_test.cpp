// The checked forms compile for the right variable and behave exactly like
// the untyped calls they stand for; calls with an address still reach the
// untyped interface.
#include <console_io/console_io.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "console.hpp"

namespace {

using testing_support::capturing_stdout;
using testing_support::on_console;

template <typename Variable>
concept checked_vin_compiles = requires(Variable& variable) {
  console_io::vin("Q", variable, "lf", 0.0, "");
};

// A pointer is never captured by a typed overload, and never refused by
// one: it reaches the untyped form, and a char array a form of its own.
static_assert(!console_io::detail::is_slot<double*> && !console_io::detail::is_refused<double*>);
static_assert(!console_io::detail::is_slot<char[40]> && !console_io::detail::is_refused<char[40]>);
static_assert(console_io::detail::is_slot<double> && console_io::detail::is_slot<char>);
static_assert(checked_vin_compiles<double>);

// What is no slot never reaches the untyped form through a typed call.
enum class Colour : std::int16_t { yellow };
static_assert(console_io::detail::is_refused<std::string>);
static_assert(console_io::detail::is_refused<bool>);
static_assert(console_io::detail::is_refused<Colour>);
static_assert(console_io::detail::is_refused<const double>);
static_assert(console_io::detail::is_refused<long long>);

// A checked specification carries the code it was classified with as it
// compiled, which the call hands on instead of classifying again.
static_assert(console_io::checked_spec<double>("lf").code() == console_io::code_double);
static_assert(console_io::checked_spec<double>("%8.3lf").code() == console_io::code_double);
static_assert(console_io::checked_spec<std::int32_t>("ld").code() == console_io::code_long);
static_assert(console_io::checked_spec<std::uint16_t>("%hu").code() == console_io::code_unsigned_short);

template <typename Buffer>
concept text_vin_compiles = requires(Buffer& buffer) {
  console_io::vin("Q", buffer, "s", 0.0, "");
};
static_assert(text_vin_compiles<char[40]>);
static_assert(text_vin_compiles<char[64]>);

TEST(CheckedForms, AskLikeTheUntypedForm) {
  double checked = 0;
  double untyped = 0;
  const std::string checked_written =
      on_console("2.5\n", [&] { console_io::vin("Wire diameter", checked, "lf", 0.04, "in"); });
  const std::string untyped_written =
      on_console("2.5\n", [&] { console_io::vin("Wire diameter", &untyped, "lf", 0.04, "in"); });
  EXPECT_EQ(checked_written, "Wire diameter [0.04 in] ? ");
  EXPECT_EQ(checked_written, untyped_written);
  EXPECT_EQ(checked, 2.5);
  EXPECT_EQ(untyped, 2.5);
}

TEST(CheckedForms, TakeEveryScalarTypeWithItsSpecifications) {
  char character = 0;
  std::int16_t small = 0;
  std::int16_t integer = 0;
  std::uint16_t unsigned_integer = 0;
  std::int32_t long_integer = 0;
  std::uint32_t unsigned_long = 0;
  float single = 0;
  double precise = 0;
  const std::string written = on_console("x\n-5\n70000\n-5\n-5\n-5\n0.1\n1e3\n", [&] {
    console_io::vin("c", character, "c", 65, "");
    console_io::vin("hd", small, "hd", 0, "");
    console_io::vin("d", integer, "%5d", 0, "");
    console_io::vin("u", unsigned_integer, "u", 0, "");
    console_io::vin("ld", long_integer, "ld", 0, "");
    console_io::vin("lu", unsigned_long, "lu", 0, "");
    console_io::vin("f", single, "f", 0, "");
    console_io::vin("lf", precise, "lf in", 0, "");
  });
  EXPECT_EQ(character, 'x');
  EXPECT_EQ(small, -5);
  EXPECT_EQ(integer, 4464);
  EXPECT_EQ(unsigned_integer, 65531);
  EXPECT_EQ(long_integer, -5);
  EXPECT_EQ(unsigned_long, 4294967291U);
  EXPECT_EQ(single, 0.1F);
  EXPECT_EQ(precise, 1000.0);
  EXPECT_EQ(written.substr(0, 8), "c [A] ? ");
}

TEST(CheckedForms, PrintLikeTheUntypedForm) {
  const double diameter = 0.203;
  const std::int32_t count = 1234567;
  EXPECT_EQ(capturing_stdout([&] { console_io::vpr("D", diameter, "lf in"); }), "D = 0.203 in");
  EXPECT_EQ(capturing_stdout([&] { console_io::vpr("N", count, "ld"); }), "N = 1,234,567");
  // With the address, the untyped form: the same text.
  EXPECT_EQ(capturing_stdout([&] { console_io::vpr("D", &diameter, "lf in"); }), "D = 0.203 in");
  // A string buffer decays to its address and takes the untyped form.
  char text[40] = "spring";
  EXPECT_EQ(capturing_stdout([&] { console_io::vpr("", text, "s"); }), "spring");
}

// A std::string takes the whole line, however long, and shows and keeps
// its current text when the answer is empty or missing.
TEST(CheckedTexts, StdStringTakesTheWholeLine) {
  using namespace std::string_literals;
  const std::string long_line(5000, 'w');
  std::string e_acute_25;
  for (int i = 0; i < 25; ++i) {
    e_acute_25 += "\xc3\xa9";
  }
  struct Case {
    std::string input;
    std::string before;
    std::string after;
  };
  for (const Case& c :
       {Case{long_line + "\nnext\n", "old", long_line},
        Case{e_acute_25 + "\r\n", "old", e_acute_25},  // nothing cut, CR LF a line end
        Case{"\n", "kept %d", "kept %d"}, Case{"", "kept", "kept"}, Case{"  spaced  \n", "", "  spaced  "},
        Case{"ab\0cd\n"s, "old", "ab"},                                  // a NUL ends the answer
        Case{"a\rb\r\n", "old", "a\rb"}, Case{"a\r\r\n", "old", "a\r"},  // of two CRs only the one before the LF goes
        Case{"a\r", "old", "a\r"}}) {                                    // a CR that ends the input stays
    std::string text = c.before;
    const std::string written = on_console(c.input, [&] { console_io::vin("Maker", text, "in"); });
    EXPECT_EQ(written, "Maker [" + c.before + "] ? ");
    EXPECT_EQ(text, c.after) << c.input.substr(0, 20);
  }
}

TEST(CheckedTexts, StdStringReadsOneLineACall) {
  std::string first = "a";
  std::string second = "b";
  double number = 0;
  on_console(std::string(300, 'x') + "\nsecond\n2.5\n", [&] {
    console_io::vin("F", first, "");
    console_io::vin("S", second, "");
    console_io::vin("N", number, "lf", 0, "");
  });
  EXPECT_EQ(first, std::string(300, 'x'));
  EXPECT_EQ(second, "second");
  EXPECT_EQ(number, 2.5);
}

TEST(CheckedTexts, StdStringPrintsLikeACharBuffer) {
  const std::string maker = "Brenwick %d";
  EXPECT_EQ(capturing_stdout([&] { console_io::vpr("Maker", maker, "s"); }), "Maker = Brenwick %d");
  EXPECT_EQ(capturing_stdout([&] { console_io::vpr("", maker, "%-12s|"); }), "Brenwick %d |");
}

// A char buffer of 40 bytes or more takes the checked form, which asks as
// the untyped form does.
TEST(CheckedTexts, CharBufferAsksAsTheUntypedForm) {
  char big[64] = "before";
  std::memset(big + 40, 'Z', sizeof big - 41);
  const std::string written = on_console(std::string(100, 'q') + "\n", [&] { console_io::vin("Q", big, "s", 0, ""); });
  EXPECT_EQ(written, "Q [before] ? ");
  EXPECT_EQ(std::string(big), std::string(39, 'q'));
  EXPECT_EQ(big[40], 'Z');
}

}  // namespace
