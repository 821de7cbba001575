// The command line as mandrel reads it, after the GNU conventions: each
// argument vector and the run it asks for, or why it is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.hpp"
#include "command_line/command_line.hpp"

namespace {

using mandrel::CommandLine;
using mandrel::Mode;
using mandrel::Refusal;
using mandrel::Request;
using mandrel::SpringDiameter;
using mandrel::Value;

// Puts a program name in front, since the options start at argv[1]. The array of pointers is gone
// when this returns, but the strings it points to belong to the caller, so a caller that looks at
// texts in the result must keep its arguments alive. No null pointer follows the last argument, so
// the count passed is the one bound on the reading.
CommandLine read(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"mandrel"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  return mandrel::read_command_line(static_cast<int>(argv.size()), argv.data());
}

// A run as the flags say: "m" metric, "c" csv, "s" stock, "t" trial, "e" explain.
struct RunCase {
  const char* name;
  std::vector<std::string> arguments;
  Request request;
  Mode mode;
  SpringDiameter diameter;
  // Letters in any order. A letter left out is a demand too: "" asks that all five flags are off.
  const char* flags;
};

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, AreReadAsTheOptionsSay) {
  const RunCase c = GetParam();
  const CommandLine line = read(c.arguments);
  EXPECT_EQ(line.request, c.request);
  // Holds for help and version as well: they are requests of their own, not refusals.
  EXPECT_EQ(line.refusal, Refusal::none);
  EXPECT_EQ(line.mode, c.mode);
  EXPECT_EQ(line.diameter, c.diameter);
  // Tells whether the row lists the letter, so each comparison below checks a flag both ways:
  // "mes" needs metric, explain and stock true, and csv and trial false.
  const auto flag = [&](char letter) { return std::strchr(c.flags, letter) != nullptr; };
  EXPECT_EQ(line.metric, flag('m'));
  EXPECT_EQ(line.csv, flag('c'));
  EXPECT_EQ(line.stock, flag('s'));
  EXPECT_EQ(line.trial, flag('t'));
  EXPECT_EQ(line.explain, flag('e'));
}

// These three are what an empty command line gives, as the row "nothing" states, so a row that
// differs from them shows what its options changed.
constexpr Request run = Request::run;
constexpr Mode dialogue = Mode::dialogue;
constexpr SpringDiameter inside = SpringDiameter::inside;

// An abbreviation is taken when it fits one option, as "--met" does, and a name spelt out in full
// wins over a longer one it begins: "--mean" is not ambiguous beside "--mean-diameter". A value
// can settle more than itself: "--outside-diameter=0.3" selects the outside diameter without "-o",
// and "--csv" alone selects the table. In "help_wins" the options after "--help" are still read,
// hence the mode reverse and the metric flag, but "--table" with "--reverse", a conflict in a run,
// is not refused there.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Runs,
    ::testing::Values(
        RunCase{"nothing", {}, run, dialogue, inside, ""}, RunCase{"metric", {"--metric"}, run, dialogue, inside, "m"},
        RunCase{"bundled_metric_explain", {"-me"}, run, dialogue, inside, "me"},
        RunCase{"bundled_metric_reverse", {"-mr"}, run, Mode::reverse, inside, "m"},
        RunCase{"bundled_outside_trial", {"-ot"}, run, dialogue, SpringDiameter::outside, "t"},
        RunCase{"abbreviated", {"--met", "--exp", "--st"}, run, dialogue, inside, "mes"},
        RunCase{"abbreviated_reverse", {"--rev"}, run, Mode::reverse, inside, ""},
        RunCase{"mean_spelt_out_beside_mean_diameter", {"--mean"}, run, dialogue, SpringDiameter::mean, ""},
        RunCase{"table", {"--table"}, run, Mode::table, inside, ""},
        RunCase{"csv_is_a_table", {"--csv"}, run, Mode::table, inside, "c"},
        RunCase{"table_of_outside_diameters", {"--table", "-o", "-m"}, run, Mode::table, SpringDiameter::outside, "m"},
        RunCase{"a_value_names_its_diameter", {"--outside-diameter=0.3"}, run, dialogue, SpringDiameter::outside, ""},
        RunCase{"a_value_agrees_with_its_option",
                {"--mean", "--mean-diameter", "6"},
                run,
                dialogue,
                SpringDiameter::mean,
                ""},
        RunCase{"reverse_of_the_outside",
                {"-r", "-o", "--mandrel-diameter=0.18"},
                run,
                Mode::reverse,
                SpringDiameter::outside,
                ""},
        RunCase{
            "trial_values", {"-t", "--trial-diameter=0.8", "--measured-diameter", "1.05"}, run, dialogue, inside, "t"},
        RunCase{"help_wins", {"-m", "--help", "--table", "--reverse"}, Request::help, Mode::reverse, inside, "m"},
        RunCase{"version", {"--vers"}, Request::version, dialogue, inside, ""}),
    testing_support::case_name);

// The values point into the arguments, which outlive the command line.
TEST(CommandLine, KeepsEachValueAsWritten) {
  // Three ways to give a value: after "=", as the next argument, and with the option's name
  // abbreviated. The blank in "3/8 in" must survive, as the text is kept and not just the number.
  const std::vector<std::string> arguments = {"--wire-type=bronze", "--wire-d", "1/16", "--inside-diameter=3/8 in"};
  const CommandLine line = read(arguments);
  EXPECT_STREQ(line.values[static_cast<int>(Value::wire_type)], "bronze");
  EXPECT_STREQ(line.values[static_cast<int>(Value::wire_diameter)], "1/16");
  EXPECT_STREQ(line.values[static_cast<int>(Value::inside_diameter)], "3/8 in");
  // An option that was not given leaves a null pointer, which is how it is told from one given an
  // empty value.
  EXPECT_EQ(line.values[static_cast<int>(Value::mandrel_diameter)], nullptr);
  // A value given twice is refused, not silently replaced; an empty one is
  // kept to be refused.
  for (const std::vector<std::string>& twice : {std::vector<std::string>{"--wire-diameter=1", "--wire-diameter=2"},
                                                std::vector<std::string>{"--material=music", "--material=bronze"},
                                                std::vector<std::string>{"--wire-type", "0", "--wire-type=0"}}) {
    // The last of the three rows mixes the two spellings and repeats the same value, so neither a
    // different spelling nor an equal value excuses the repetition.
    const CommandLine refused = read(twice);
    EXPECT_EQ(refused.request, Request::wrong_argument);
    EXPECT_EQ(refused.refusal, Refusal::given_twice);
  }
  const std::vector<std::string> empty = {"--wire-diameter="};
  // EXPECT_STREQ tells a null pointer from an empty text, so this fails if the empty value is
  // treated as not given. That it is then refused is checked by the row "empty" of Given.
  EXPECT_STREQ(read(empty).values[static_cast<int>(Value::wire_diameter)], "");
}

// A table's wires are read as they come, and again in millimetres when
// --metric follows them.
TEST(CommandLine, ReadsATablesWiresInTheRunsUnits) {
  const std::vector<std::string> arguments = {"--table", "--wire-diameter=0.5", "--wire-diameter=1/32in", "-m"};
  const CommandLine line = read(arguments);
  ASSERT_EQ(line.request, Request::run);
  // The first wire is kept with the other values and the further ones in more_wires, so two wires
  // make a count of 1. The 0.5 has no unit and stays 0.5, now of millimetres, while 1/32 in
  // becomes 0.03125 * 25.4 = 0.79375.
  EXPECT_DOUBLE_EQ(line.given.of[static_cast<int>(Value::wire_diameter)].value, 0.5);
  // Must stop the test when it fails, because the next line reads the first element of more_wires.
  ASSERT_EQ(line.given.more_wire_count, 1);
  EXPECT_DOUBLE_EQ(line.given.more_wires[0], 0.79375);
}

// A refused command line: why, the argument shown, and the options named.
struct RefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  Refusal refusal;
  // The whole argument as typed when the option itself is at fault ("-mx", "--met=1"), the value
  // alone when that cannot be used ("x", "9"), and null when the refusal is about how options go
  // together or about a repeated one.
  const char* argument;
  // Named in full even when given as a letter: "-r" is told as "--reverse".
  const char* option;
  // The second party to a conflict, or the option that is missing when the refusal is
  // needs_an_option.
  const char* other_option;
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// Makes null comparable as text, since a std::string must not be built from a null pointer. A
// failure then also prints readably.
std::string or_none(const char* text) { return text == nullptr ? "(none)" : text; }

// Fields that a row leaves null are compared too, so a refusal that names an argument or option it
// should not name fails as well as one that leaves a name out.
TEST_P(Refused, SaysWhy) {
  const RefusedCase& c = GetParam();
  const CommandLine line = read(c.arguments);
  EXPECT_EQ(line.request, Request::wrong_argument);
  EXPECT_EQ(line.refusal, c.refusal);
  EXPECT_EQ(or_none(line.wrong_argument), or_none(c.argument));
  EXPECT_EQ(or_none(line.option), or_none(c.option));
  EXPECT_EQ(or_none(line.other_option), or_none(c.other_option));
}

// A conflict is told in a fixed order, not in that of the command line: "-r --csv" and "--table
// -r" both name "--reverse" second. After "--" nothing is an option, so "-m" is an unknown operand
// there. "--materials" is a flag in full although it also begins "--materials-file", so
// "--materials=x" is refused for its value, whereas "--mat" fits several names and is ambiguous.
// An unknown option or an unreadable value is refused even after "--help".
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Refused,
    ::testing::Values(
        RefusedCase{"operand", {"0.1"}, Refusal::unknown, "0.1", nullptr, nullptr},
        RefusedCase{"lone_dash", {"-"}, Refusal::unknown, "-", nullptr, nullptr},
        RefusedCase{"unknown_long", {"--inches"}, Refusal::unknown, "--inches", nullptr, nullptr},
        RefusedCase{"unknown_letter_in_a_bundle", {"-mx"}, Refusal::unknown, "-mx", nullptr, nullptr},
        RefusedCase{"empty_long_name", {"--=1"}, Refusal::unknown, "--=1", nullptr, nullptr},
        RefusedCase{"after_the_end", {"--", "-m"}, Refusal::unknown, "-m", nullptr, nullptr},
        RefusedCase{"ambiguous", {"--m"}, Refusal::ambiguous, "--m", nullptr, nullptr},
        RefusedCase{"ambiguous_trial", {"--tri"}, Refusal::ambiguous, "--tri", nullptr, nullptr},
        RefusedCase{
            "no_value_at_the_end", {"--wire-diameter"}, Refusal::needs_a_value, "--wire-diameter", nullptr, nullptr},
        RefusedCase{"a_value_for_a_flag", {"--metric=yes"}, Refusal::takes_no_value, "--metric=yes", nullptr, nullptr},
        RefusedCase{"wrong_beats_help", {"--help", "-x"}, Refusal::unknown, "-x", nullptr, nullptr},
        RefusedCase{
            "abbreviation_without_its_value", {"--wire-d"}, Refusal::needs_a_value, "--wire-d", nullptr, nullptr},
        RefusedCase{
            "a_value_for_an_abbreviated_flag", {"--met=1"}, Refusal::takes_no_value, "--met=1", nullptr, nullptr},
        RefusedCase{"ambiguous_with_a_value", {"--mat=x"}, Refusal::ambiguous, "--mat=x", nullptr, nullptr},
        RefusedCase{"a_value_for_a_flag_that_begins_another",
                    {"--materials=x"},
                    Refusal::takes_no_value,
                    "--materials=x",
                    nullptr,
                    nullptr},
        // A value is read as the option loop hands it over: the first that
        // cannot be read is told, before what the options after it say.
        RefusedCase{"value_before_a_conflict",
                    {"--wire-diameter=x", "--table", "-r"},
                    Refusal::no_number,
                    "x",
                    "--wire-diameter",
                    nullptr},
        RefusedCase{
            "value_before_an_unknown", {"--springback=9", "-x"}, Refusal::not_a_factor, "9", "--springback", nullptr},
        RefusedCase{"value_beats_help", {"--help", "--wire-type=2"}, Refusal::no_number, "2", "--wire-type", nullptr},
        RefusedCase{"more_wires_read_too",
                    {"--table", "--wire-diameter=1", "--wire-diameter=thick"},
                    Refusal::no_number,
                    "thick",
                    "--wire-diameter",
                    nullptr},
        RefusedCase{"table_and_reverse", {"--table", "-r"}, Refusal::conflict, nullptr, "--table", "--reverse"},
        RefusedCase{"csv_and_reverse", {"-r", "--csv"}, Refusal::conflict, nullptr, "--csv", "--reverse"},
        RefusedCase{"stock_with_a_table_of_both_wires",
                    {"--table", "--stock"},
                    Refusal::needs_one_wire,
                    nullptr,
                    nullptr,
                    nullptr},
        RefusedCase{"stock_in_reverse", {"-r", "--stock"}, Refusal::conflict, nullptr, "--stock", "--reverse"},
        RefusedCase{"wire_twice_without_a_table",
                    {"--wire-diameter=1", "--wire-diameter=2"},
                    Refusal::given_twice,
                    nullptr,
                    "--wire-diameter",
                    nullptr},
        RefusedCase{"trial_in_reverse", {"-rt"}, Refusal::conflict, nullptr, "--trial", "--reverse"},
        RefusedCase{"explain_with_csv", {"--csv", "-e"}, Refusal::conflict, nullptr, "--explain", "--csv"},
        RefusedCase{"two_diameters", {"-o", "--mean"}, Refusal::conflict, nullptr, "--outside", "--mean"},
        RefusedCase{"value_of_another_diameter",
                    {"-o", "--inside-diameter=0.2"},
                    Refusal::conflict,
                    nullptr,
                    "--outside",
                    "--inside-diameter"},
        RefusedCase{"spring_value_in_reverse",
                    {"-r", "--inside-diameter=0.2"},
                    Refusal::conflict,
                    nullptr,
                    "--inside-diameter",
                    "--reverse"},
        RefusedCase{"mandrel_without_reverse",
                    {"--mandrel-diameter=0.18"},
                    Refusal::needs_an_option,
                    nullptr,
                    "--mandrel-diameter",
                    "--reverse"},
        RefusedCase{"trial_value_without_trial",
                    {"--measured-diameter=1"},
                    Refusal::needs_an_option,
                    nullptr,
                    "--measured-diameter",
                    "--trial"},
        RefusedCase{
            "material_abbreviated_ambiguously", {"--mat=music"}, Refusal::ambiguous, "--mat=music", nullptr, nullptr},
        RefusedCase{"material_and_wire_type",
                    {"--material=music", "--wire-type=0"},
                    Refusal::conflict,
                    nullptr,
                    "--material",
                    "--wire-type"},
        RefusedCase{"springback_without_material",
                    {"--springback=1.2"},
                    Refusal::needs_an_option,
                    nullptr,
                    "--springback",
                    "--material"},
        RefusedCase{"materials_file_without_material",
                    {"--materials-file=shop.csv"},
                    Refusal::needs_an_option,
                    nullptr,
                    "--materials-file",
                    "--material"}),
    testing_support::case_name);

// Values are read as answers are, in the run's unit, and refused when
// they hold no number or more than a number and a unit.
struct GivenCase {
  const char* name;
  std::vector<std::string> arguments;
  Value value;
  // Whether the value can be read. Inside the test, c.read is this flag and a plain read(...) is
  // the function above.
  bool read;
  // In inches, or in millimetres when the row has the metric option; for a wire type, its number.
  // Not looked at when read is false.
  double number;
};

class Given : public ::testing::TestWithParam<GivenCase> {};

TEST_P(Given, AreReadAsAnswersAre) {
  const GivenCase& c = GetParam();
  const CommandLine line = read(c.arguments);
  const mandrel::GivenValue& value = line.given.of[static_cast<int>(c.value)];
  // Holds for a value that cannot be read too: given says that the option was there, not that its
  // number is good.
  EXPECT_TRUE(value.given);
  if (c.read) {
    EXPECT_EQ(line.request, Request::run);
    EXPECT_DOUBLE_EQ(value.value, c.number);
  } else {
    EXPECT_EQ(line.request, Request::wrong_argument);
    EXPECT_EQ(line.refusal, Refusal::no_number);
    // The refused text is what follows the first "=" of the last argument, "o.035" for
    // "--wire-diameter=o.035" and "" when nothing follows. A row expected to fail must therefore
    // have its value in its last argument; rows that end in "-m" are readable and do not come
    // here.
    EXPECT_STREQ(line.wrong_argument, c.arguments.back().substr(c.arguments.back().find('=') + 1).c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Given,
    ::testing::Values(
        GivenCase{"decimal", {"--wire-diameter=0.1"}, Value::wire_diameter, true, 0.1},
        GivenCase{"fraction", {"--wire-diameter=1/16"}, Value::wire_diameter, true, 0.0625},
        GivenCase{"whole_and_fraction", {"--inside-diameter=1 1/4 in"}, Value::inside_diameter, true, 1.25},
        GivenCase{"another_unit", {"--wire-diameter=1.2mm"}, Value::wire_diameter, true, 1.2 / 25.4},
        GivenCase{"metric_run", {"-m", "--wire-diameter=0.035in"}, Value::wire_diameter, true, 0.889},
        GivenCase{"decimal_comma", {"-m", "--wire-diameter=0,8"}, Value::wire_diameter, true, 0.8},
        // Read before --metric, a length is still one of millimetres.
        GivenCase{"metric_after", {"--wire-diameter=0.8", "-m"}, Value::wire_diameter, true, 0.8},
        GivenCase{"metric_after_with_a_unit", {"--wire-diameter=0.035in", "-em"}, Value::wire_diameter, true, 0.889},
        GivenCase{"negative_is_read_and_noted", {"--wire-diameter=-0.04"}, Value::wire_diameter, true, -0.04},
        GivenCase{"music", {"--wire-type=music"}, Value::wire_type, true, 0},
        GivenCase{"bronze", {"--wire-type=bronze"}, Value::wire_type, true, 1},
        GivenCase{"one", {"--wire-type=1"}, Value::wire_type, true, 1},
        GivenCase{"reverse_mandrel", {"-r", "--mandrel-diameter=4.434mm"}, Value::mandrel_diameter, true, 4.434 / 25.4},
        GivenCase{"no_number", {"--wire-diameter=o.035"}, Value::wire_diameter, false, 0},
        GivenCase{"empty", {"--wire-diameter="}, Value::wire_diameter, false, 0},
        GivenCase{"text_after", {"--wire-diameter=0.1 thick"}, Value::wire_diameter, false, 0},
        GivenCase{"not_a_unit", {"--wire-diameter=0.1mmx"}, Value::wire_diameter, false, 0},
        GivenCase{"wire_type_2", {"--wire-type=2"}, Value::wire_type, false, 0},
        GivenCase{"wire_type_word", {"--wire-type=steel"}, Value::wire_type, false, 0},
        GivenCase{"wire_type_fraction", {"--wire-type=1.5"}, Value::wire_type, false, 0}),
    testing_support::case_name);

}  // namespace
