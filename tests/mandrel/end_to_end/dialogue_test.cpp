// The built mandrel program, run as a user runs it with piped answers.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.hpp"
#include "mandrel_texts.hpp"
#include "program.hpp"

namespace {

using testing_support::dialogue_questions;
using testing_support::Finished;
using testing_support::mandrel_path;
using testing_support::result_line;
using testing_support::run_program;
using testing_support::errors::wrong_argument;

// A program that drives mandrel through pipes answers each question only
// once it has arrived: every question must be flushed before its read.
TEST(Dialogue, EachQuestionArrivesBeforeItsAnswerIsAwaited) {
  // The answers are wire type 1, a wire of 0.1 and an inside diameter of 1. The case
  // separate_values below gives the same three as options and must reach the same 0.851.
  const Finished run = testing_support::run_through_pipes(mandrel_path, {"1", "0.1", "1"});
  EXPECT_EQ(run.err, "");  // "no output for ten seconds" when a question stayed in a buffer
  EXPECT_EQ(run.out, dialogue_questions + result_line("0.851"));
  EXPECT_EQ(run.status, 0);
}

// The cases of the dialogue's table, which the Windows test reads too.
struct TableCase {
  std::string name;
  // Cut from one field at its spaces, so an argument from the table can neither hold a space nor
  // be empty.
  std::vector<std::string> arguments;
  std::string input;
  int status = 0;
  std::string out;
  std::string err;
};

// The text of a field, its escapes (those of printf's %b: \n, \r, \t, \\,
// \a, \e and \xHH) turned into the bytes they stand for.
std::string unescaped(const std::string& field) {
  // One pass from left to right, so text already written is not looked at again: two backslashes
  // and an n give a backslash and an n, not a newline.
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash that ends the field has nothing to escape and stands for itself.
    if (field[i] != '\\' || i + 1 == field.size()) {
      text += field[i];
      continue;
    }
    // Moves i onto the letter, so that the loop's own step then goes past the whole escape.
    const char letter = field[++i];
    switch (letter) {
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      case 'a':
        text += '\a';
        break;
      case 'e':
        // Written in hex because C++ has no standard \e.
        text += '\x1b';
        break;
      // The braces keep digits out of the scope of default: C++ allows no jump past its
      // initialisation.
      case 'x': {
        std::size_t digits = 0;
        // Takes two hex digits at most, unlike a C++ literal, which takes as many as follow:
        // \x9b31m is the byte 9b and then the text 31m. The cast is needed because isxdigit is
        // undefined for a negative char.
        while (digits < 2 && i + 1 + digits < field.size() &&
               std::isxdigit(static_cast<unsigned char>(field[i + 1 + digits])) != 0) {
          ++digits;
        }
        // At least one hex digit has to follow the x, as std::stoi throws on an empty string.
        // Values from 80 up become single raw bytes, so a case can hold text that is not UTF-8.
        text += static_cast<char>(std::stoi(field.substr(i + 1, digits), nullptr, 16));
        i += digits;
        break;
      }
      default:
        text += letter;  // \\ and any other
    }
  }
  return text;
}

// Empty fields are kept, so n separators give n + 1 fields: "a||b" gives "a", "" and "b", and an
// empty line gives one empty field. The separator cannot be escaped here. As the table's lines are
// split before their escapes are turned, a bar within an input or an output has to be written
// \x7c.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t end = line.find(separator); end != std::string::npos; end = line.find(separator, start)) {
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  // The rest after the last separator. When the line ends in one, start equals its size and substr
  // gives an empty field.
  fields.push_back(line.substr(start));
  return fields;
}

// The names are taken in order, each through the whole text, so a value put in for one name may
// itself hold a name that comes later in the list, but not one that came before. No name may be
// empty, since it would be found again without end; the names from the table start with an @.
std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& names) {
  for (const auto& [name, value] : names) {
    // The search goes on behind the value just put in, so a value that holds its own name does not
    // loop for ever.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
      text.replace(at, name.size(), value);
    }
  }
  return text;
}

// The cases for Linux, read from the table.
std::vector<TableCase> dialogue_table() {
  // A table that cannot be opened reads as one without lines and gives no cases; the count in
  // HoldsEveryCase then fails.
  std::ifstream table(MANDREL_DIALOGUE_CASES);
  // The version comes from the build, so the table's expected outputs need no change when it does.
  std::vector<std::pair<std::string, std::string>> names = {{"@version@", MANDREL_VERSION_TEXT}};
  std::vector<TableCase> cases;
  std::string line;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    const std::vector<std::string> fields = split(line, '|');
    // A line such as "@x@|a|b" defines a name. Its value is cut from the line itself and not taken
    // from the fields, so it keeps its own bars: here "a|b". The bar after the name is required,
    // as substr throws without it. A definition holds for the cases below it, because each case is
    // filled in as it is read.
    if (line[0] == '@') {
      names.emplace_back(fields.at(0), line.substr(fields.at(0).size() + 1));
      continue;
    }
    // A malformed line fails and is passed over, so that the indexing below stays in range and the
    // other cases are still read.
    if (fields.size() != 7) {
      ADD_FAILURE() << "a case of the table without seven fields: " << line;
      continue;
    }
    // The second field names the system. Any word but "windows" keeps the case.
    if (fields[1] == "windows") {
      continue;
    }
    TableCase c;
    c.name = fields[0];
    for (const std::string& argument : split(fields[2], ' ')) {
      // Drops what lies between two spaces, and the single empty piece that an empty field gives,
      // so a case without arguments passes none.
      if (!argument.empty()) {
        c.arguments.push_back(argument);
      }
    }
    c.input = unescaped(fields[3]);
    c.status = std::stoi(fields[4]);
    // Names go in before the escapes are turned, so a defined value may use escapes as well. In
    // the other order a \n from a definition would stay two characters.
    c.out = unescaped(replaced(fields[5], names));
    c.err = unescaped(replaced(fields[6], names));
    cases.push_back(c);
  }
  return cases;
}

// No state of its own: it carries the case to the test body.
class Table : public ::testing::TestWithParam<TableCase> {};

TEST_P(Table, WritesExactlyTheseBytes) {
  const TableCase& c = GetParam();
  const Finished run =
      run_program(mandrel_path, c.input, testing_support::Input::piped, testing_support::Output::piped, c.arguments);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

// GoogleTest calls dialogue_table while it registers the tests, before one of them runs. The names
// made from the cases have to be unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialogue, Table, ::testing::ValuesIn(dialogue_table()), testing_support::case_name);

// The table is read whole: a case that the reading lost would go untested.
TEST(DialogueTable, HoldsEveryCase) { EXPECT_GE(dialogue_table().size(), 40U); }

namespace errors = testing_support::errors;

// The first answer picks music wire, the long one is given for the wire diameter, and the empty
// line keeps the default inside diameter. Each é is two bytes, so a cut counted in bytes could
// leave half a character behind.
TEST(Notes, CutLongAnswersAtAWholeCharacter) {
  std::string e_acute;
  for (int i = 0; i < 100; ++i) {
    e_acute += "\xc3\xa9";
  }
  const Finished run = run_program(mandrel_path, "0\n" + e_acute + "\n\n");
  // Nineteen characters are 38 bytes; a stray \xc3 after them would fail the comparison.
  std::string nineteen;
  for (int i = 0; i < 19; ++i) {
    nineteen += "\xc3\xa9";
  }
  EXPECT_EQ(run.err, errors::not_a_number(nineteen.c_str(), "0.04 in"));
  // Sixty tabs and an x: escaped, and cut so that the line has 79 columns.
  const Finished tabs = run_program(mandrel_path, "0\n" + std::string(60, '\t') + "x\n\n");
  std::string escaped;
  // Each tab is shown as a backslash and a t, two columns, so ten of them take 20 and the dots
  // make 23.
  for (int i = 0; i < 10; ++i) {
    escaped += "\\t";
  }
  EXPECT_EQ(tabs.err, errors::not_a_number((escaped + "...").c_str(), "0.04 in"));
  // The 79 columns and the newline. Bytes can stand for columns because the escaped line is plain
  // ASCII.
  EXPECT_EQ(tabs.err.size(), 80U);
}

std::string e_acute(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "\xc3\xa9";
  }
  return text;
}

// The command line, after the GNU conventions: nothing is asked for help,
// version or a wrong argument.
struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  // Just the beginning of standard output, so that the cases for help need not repeat the whole
  // text.
  std::string out_starts;
  std::string err;
  int status;
};

class Options : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(Options, AnswerWithoutAskingAnything) {
  const OptionsCase c = GetParam();
  // Answers to a full dialogue are waiting all the same, so a run that did ask would go right
  // through it and be caught by the search for "Wire type".
  const Finished run = run_program(mandrel_path, "1\n0.1\n1\n", testing_support::Input::piped,
                                   testing_support::Output::piped, c.arguments);
  EXPECT_EQ(run.out.substr(0, c.out_starts.size()), c.out_starts);
  EXPECT_EQ(run.out.find("Wire type"), std::string::npos);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

constexpr const char* usage = "Usage: mandrel [OPTION]...\n";

// A wrong argument has 27 columns before the dots: 27 letters, or 27 two-byte characters, but 13
// tabs, as their escapes take 26 and a fourteenth would need 28. A wrong argument wins over --help
// even when it comes later, and after "--" an option such as -m is an operand and so wrong. The
// literal of c1_control is in two pieces because the compiler would otherwise read 31 as more
// digits of \x9b.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Options,
    ::testing::Values(
        OptionsCase{"help", {"--help"}, usage, "", 0}, OptionsCase{"h", {"-h"}, usage, "", 0},
        OptionsCase{"version", {"--version"}, std::string("mandrel ") + MANDREL_VERSION_TEXT + "\n", "", 0},
        OptionsCase{"help_with_metric", {"-m", "--help"}, usage, "", 0},
        OptionsCase{"operands", {"0.1", "1"}, "", wrong_argument("0.1"), 2},
        OptionsCase{"unknown_option", {"--inches"}, "", wrong_argument("--inches"), 2},
        OptionsCase{"wrong_beats_help", {"--help", "-x"}, "", wrong_argument("-x"), 2},
        OptionsCase{"after_the_options_end", {"--", "-m"}, "", wrong_argument("-m"), 2},
        OptionsCase{"long_argument_cut", {std::string(200, 'a')}, "", wrong_argument(std::string(27, 'a') + "..."), 2},
        // An argument can hold anything: shown escaped, in one line of 79 columns.
        OptionsCase{"escape_sequence", {"\x1b]0;owned\a\x1b[31m"}, "", wrong_argument("\\e]0;owned\\a\\e[31m"), 2},
        OptionsCase{"newline", {"a\nb"}, "", wrong_argument("a\\nb"), 2},
        OptionsCase{"c1_control",
                    {"\x9b"
                     "31m"},
                    "",
                    wrong_argument("\\x9b31m"),
                    2},
        OptionsCase{
            "tabs", {std::string(40, '\t')}, "", wrong_argument("\\t\\t\\t\\t\\t\\t\\t\\t\\t\\t\\t\\t\\t..."), 2},
        OptionsCase{"long_utf8_cut_whole", {e_acute(100)}, "", wrong_argument(e_acute(27) + "..."), 2}),
    testing_support::case_name);

// Values given as options answer their questions, which are not asked;
// with none left, standard output is the result line alone.
struct GivenCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

class GivenValues : public ::testing::TestWithParam<GivenCase> {};

// Standard output is compared whole, so a banner or a question too many fails the case.
TEST_P(GivenValues, AnswerTheirQuestions) {
  const GivenCase& c = GetParam();
  const Finished run =
      run_program(mandrel_path, c.input, testing_support::Input::piped, testing_support::Output::piped, c.arguments);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

// Expected where a question is still to be asked, as in some_values_asks_the_rest; every_value
// must do without it.
constexpr const char* banner_line = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n";

INSTANTIATE_TEST_SUITE_P(
    CommandLine, GivenValues,
    ::testing::Values(
        GivenCase{"every_value",
                  {"--wire-type=music", "--wire-diameter=0.1", "--inside-diameter=1"},
                  "",
                  "Recommended mandrel diameter = 0.828 in\n",
                  "",
                  0},
        GivenCase{"separate_values",
                  {"--wire-type", "bronze", "--wire-diameter", "0.1", "--inside-diameter", "1"},
                  "",
                  "Recommended mandrel diameter = 0.851 in\n",
                  "",
                  0},
        GivenCase{"abbreviated_and_fractions",
                  {"--wire-t=0", "--wire-d=1/16", "--ins=3/8"},
                  "",
                  "Recommended mandrel diameter = 0.328 in\n",
                  "",
                  0},
        GivenCase{"outside",
                  {"--wire-type=0", "--wire-diameter=0.04", "--outside-diameter=0.283"},
                  "",
                  "Recommended mandrel diameter = 0.180 in\n",
                  "",
                  0},
        GivenCase{"metric_mean",
                  {"-m", "--wire-type=0", "--wire-diameter=1", "--mean-diameter=6"},
                  "",
                  "Recommended mandrel diameter = 4.434 mm\n",
                  "",
                  0},
        GivenCase{"some_values_asks_the_rest",
                  {"--wire-diameter=0.1"},
                  "0\n1\n",
                  std::string(banner_line) + "Wire type: music wire [0] or phosphorus bronze (1) [0] ? " +
                      "Spring inside diameter [0.203 in] ? \n" + "Recommended mandrel diameter = 0.828 in\n",
                  "",
                  0},
        GivenCase{"converted_and_noted",
                  {"--wire-type=0", "--wire-diameter=1.2mm", "--inside-diameter=0.25"},
                  "",
                  "Recommended mandrel diameter = 0.221 in\n",
                  "mandrel: 1.2 mm is 0.047244094 in\n",
                  0},
        GivenCase{"negative_and_noted",
                  {"--wire-type=0", "--wire-diameter=-0.04", "--inside-diameter=0.203"},
                  "",
                  "Recommended mandrel diameter = 0.208 in\n",
                  testing_support::errors::negative("wire diameter") + testing_support::errors::off_chart("-4.08"),
                  0},
        GivenCase{"zero_wire",
                  {"--wire-type=0", "--wire-diameter=0", "--inside-diameter=0.203"},
                  "",
                  "",
                  testing_support::errors::zero_wire,
                  1},
        // Refused before anything is asked or written.
        GivenCase{"no_number",
                  {"--wire-diameter=o.035"},
                  "",
                  "",
                  "mandrel: --wire-diameter: no length in 'o.035' (see mandrel --help)\n",
                  2},
        GivenCase{"text_after_the_number",
                  {"--inside-diameter=1 thick"},
                  "",
                  "",
                  "mandrel: --inside-diameter: no length in '1 thick' (see mandrel --help)\n",
                  2},
        GivenCase{"not_a_wire_type",
                  {"--wire-type=2"},
                  "",
                  "",
                  "mandrel: --wire-type: '2' is not 0, 1, music or bronze\n",
                  2},
        GivenCase{"value_shown_safely",
                  {"--wire-diameter=\x1b[31m"},
                  "",
                  "",
                  "mandrel: --wire-diameter: no length in '\\e[31m' (see mandrel --help)\n",
                  2},
        GivenCase{"ambiguous", {"--ma"}, "", "", "mandrel: ambiguous option '--ma': --material, --materials, ...\n", 2},
        GivenCase{"needs_a_value",
                  {"--wire-diameter"},
                  "",
                  "",
                  "mandrel: option '--wire-diameter' needs a value (see mandrel --help)\n",
                  2},
        GivenCase{"takes_no_value",
                  {"--metric=yes"},
                  "",
                  "",
                  "mandrel: option '--metric=yes' takes no value (see mandrel --help)\n",
                  2},
        GivenCase{"conflict", {"--table", "-r"}, "", "", "mandrel: --table and --reverse do not go together\n", 2},
        GivenCase{"needs_its_mode",
                  {"--mandrel-diameter=0.18"},
                  "",
                  "",
                  "mandrel: --mandrel-diameter goes only with --reverse (see mandrel --help)\n",
                  2}),
    testing_support::case_name);

TEST(Options, HelpNamesTheOptionsTheStatusesAndTheManual) {
  const Finished run =
      run_program(mandrel_path, "", testing_support::Input::piped, testing_support::Output::piped, {"--help"});
  // The space that ends "--mean " matters: without it the entry of --mean-diameter would satisfy
  // the search.
  for (const char* part : {"-m, --metric",
                           "-o, --outside",
                           "--mean ",
                           "--table",
                           "--csv",
                           "-r, --reverse",
                           "--stock",
                           "-t, --trial",
                           "-e, --explain",
                           "--wire-type=N",
                           "--wire-diameter=X",
                           "--inside-diameter=X",
                           "--outside-diameter=X",
                           "--mean-diameter=X",
                           "--mandrel-diameter=X",
                           "--trial-diameter=X",
                           "--measured-diameter=X",
                           "-h, --help",
                           "--version",
                           "Exit status",
                           "  2  ",
                           "man mandrel"}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
}

TEST(Metric, AsksAndAnswersInMillimetres) {
  const std::string metric_questions =
      "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n"
      "Wire type: music wire [0] or phosphorus bronze (1) [0] ? "
      "Wire diameter [1 mm] ? "
      "Spring inside diameter [5 mm] ? ";
  // Three empty lines take the metric defaults: a wire of 1 and an inside diameter of 5 make a
  // mean of 6, so the result is that of metric_mean above.
  for (const char* option : {"--metric", "-m"}) {
    const Finished run =
        run_program(mandrel_path, "\n\n\n", testing_support::Input::piped, testing_support::Output::piped, {option});
    EXPECT_EQ(run.out, metric_questions + "\nRecommended mandrel diameter = 4.434 mm\n") << option;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
  const Finished bronze =
      run_program(mandrel_path, "1\n\n\n", testing_support::Input::piped, testing_support::Output::piped, {"-m"});
  EXPECT_EQ(bronze.out, metric_questions + "\nRecommended mandrel diameter = 4.514 mm\n");
}

TEST(Messages, EveryLineOnStandardErrorFitsInSeventyNineColumns) {
  // Inputs that draw messages: a wire of zero, a sum beyond the double range, magnitudes far apart
  // with a negative among them, and an argument much longer than a line.
  const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {{"0\n0\n0.203\n", {}},
                                                                              {"0\n1e308\n1e308\n", {}},
                                                                              {"0\n1e-300\n-1e300\n", {}},
                                                                              {"0\n-1e-300\n1\n", {}},
                                                                              {"", {std::string(500, '-')}}};
  for (const auto& [input, arguments] : runs) {
    const Finished run =
        run_program(mandrel_path, input, testing_support::Input::piped, testing_support::Output::piped, arguments);
    // Without a message the loop below would have nothing to measure and would pass.
    EXPECT_NE(run.err, "") << input;
    std::size_t start = 0;
    for (std::size_t end = run.err.find('\n'); end != std::string::npos; end = run.err.find('\n', start)) {
      EXPECT_LE(end - start, 79U) << run.err.substr(start, end - start);
      start = end + 1;
    }
  }
  // A loss of output is told in one line, so the whole text is at most 79 columns and a newline.
  const Finished full =
      run_program(mandrel_path, "\n\n\n", testing_support::Input::piped, testing_support::Output::full_device);
  EXPECT_LE(full.err.size(), 80U);
}

// The spring index is mean / wire, so a wire of zero leaves nothing to calculate: a message and
// status 1 take the place of the result line.
TEST(Dialogue, WireDiameterZeroIsReportedNotPrinted) {
  const Finished run = run_program(mandrel_path, "0\n0\n0.203\n");
  // The empty line before the result stands all the same: the message
  // starts a line of its own where both streams meet.
  EXPECT_EQ(run.out, dialogue_questions + std::string("\n"));
  EXPECT_EQ(run.err, testing_support::errors::zero_wire);
  EXPECT_EQ(run.status, 1);
}

TEST(Dialogue, ResultBeyondTheDoubleRangeIsReportedNotPrinted) {
  // Both answers are finite doubles, but the mean diameter is their sum, 2e308, and a double ends
  // near 1.8e308.
  const Finished run = run_program(mandrel_path, "0\n1e308\n1e308\n");
  EXPECT_EQ(run.out, dialogue_questions + std::string("\n"));
  EXPECT_EQ(run.err, testing_support::errors::beyond_range);
  EXPECT_EQ(run.status, 1);

  // Here the answer itself is already beyond the range, before anything is added.
  const Finished infinite = run_program(mandrel_path, "0\n0.04\n1e400\n");
  EXPECT_EQ(infinite.out, dialogue_questions + std::string("\n"));
  EXPECT_EQ(infinite.status, 1);
}

}  // namespace
