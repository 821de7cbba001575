// The built mandrel program, run as a user runs it with piped answers.
#include <gtest/gtest.h>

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
using testing_support::errors::input_ended;
using testing_support::errors::negative;
using testing_support::errors::neither_0_nor_1;
using testing_support::errors::not_a_wire_type;
using testing_support::errors::off_chart;
using testing_support::errors::wrong_argument;
// Checks the built program from outside: each run starts it as a process of its own, feeds it
// answers or options, and holds its standard output, standard error and exit status against
// expected text. Most of the runs come from tables whose rows a parameterized test turns into one
// run each, so no case depends on another. Questions and the result are expected on standard
// output, notes and errors on standard error. The expected text is put together from the
// testing_support helpers and from literals here, so a change of wording in the program has to be
// matched in both.
constexpr const char* not_positive = testing_support::errors::not_positive;

// A program that drives mandrel through pipes answers each question only
// once it has arrived: every question must be flushed before its read.
TEST(Dialogue, EachQuestionArrivesBeforeItsAnswerIsAwaited) {
  // Bronze with 0.1 in wire and a 1 in inside diameter gives 0.851, where music wire gives 0.828
  // for the same lengths, so the result also shows that the first answer reached the calculation.
  const Finished run = testing_support::run_through_pipes(mandrel_path, {"1", "0.1", "1"});
  EXPECT_EQ(run.err, "");  // "no output for ten seconds" when a question stayed in a buffer
  EXPECT_EQ(run.out, dialogue_questions + result_line("0.851"));
  EXPECT_EQ(run.status, 0);
}

struct AnswersCase {
  // No test body reads the name. GoogleTest needs the names a generator returns to be unique
  // within the suite and made of letters, digits and underscores, hence names such as type_minus_1
  // for an answer of -1.
  const char* name;
  // Everything the program reads, one answer to a line. An empty text is input that ends before
  // the first answer, which differs from three empty lines: the first brings a note, the second
  // none.
  const char* answers;
  // Kept as text because the printed digits are what is tested: "0.180" must keep its last zero.
  const char* diameter;
  // A std::string, since several notes may be joined with +, in the order they are written. Empty
  // means that standard error must stay empty.
  std::string err;
};

// The class name ties three things together: TEST_P and INSTANTIATE_TEST_SUITE_P must both name
// it, or the rows of the table run nothing.
class Answers : public ::testing::TestWithParam<AnswersCase> {};

TEST_P(Answers, PrintTheMandrelDiameter) {
  const AnswersCase c = GetParam();
  const Finished run = run_program(mandrel_path, c.answers);
  EXPECT_EQ(run.out, dialogue_questions + result_line(c.diameter));
  EXPECT_EQ(run.err, c.err);
  // Status 0 holds for the whole table, also where a note was written or the diameter came out
  // negative: a doubtful answer does not make the run fail.
  EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Springs, Answers,
    ::testing::Values(
        AnswersCase{"three_empty_answers", "\n\n\n", "0.180", ""},
        AnswersCase{"input_that_ends_at_once", "", "0.180", input_ended("wire type")},
        AnswersCase{"music_wire_typed", "0\n\n\n", "0.180", ""},
        AnswersCase{"type_2_is_music_wire", "2\n\n\n", "0.180", neither_0_nor_1("2")},
        AnswersCase{"type_minus_65535_wraps_to_phosphor_bronze", "-65535\n\n\n", "0.183", ""},
        AnswersCase{"type_minus_1_is_music_wire", "-1\n\n\n", "0.180", neither_0_nor_1("-1")},
        AnswersCase{"type_65537_wraps_to_phosphor_bronze", "65537\n\n\n", "0.183", ""},
        AnswersCase{"word_is_music_wire", "bronze\n\n\n", "0.180", not_a_wire_type("bronze")},
        AnswersCase{"index_11", "0\n0.1\n1\n", "0.828", ""},
        AnswersCase{"index_11_small", "0\n0.025\n0.25\n", "0.207", ""},
        AnswersCase{"index_5_is_on_the_chart", "0\n0.1\n0.4\n", "0.359", ""},
        AnswersCase{"index_15_is_on_the_chart", "0\n0.1\n1.4\n", "1.091", ""},
        AnswersCase{"index_1_off_the_chart_and_negative", "0\n0.04\n0\n", "-0.001", off_chart("1") + not_positive},
        AnswersCase{"index_51", "0\n0.02\n1\n", "0.333", off_chart("51")},
        AnswersCase{"index_101_negative", "0\n0.01\n1\n", "-0.288", off_chart("101") + not_positive},
        AnswersCase{"index_4_9", "0\n0.1\n0.39\n", "0.351", off_chart("4.9")},
        // As many digits as show the index off the chart, while the line holds them.
        AnswersCase{"index_4_9996", "0\n0.1\n0.39996\n", "0.359", off_chart("4.9996")},
        AnswersCase{"index_a_rounding_above_15", "0\n0.1\n1.4000000000000004\n", "1.091", off_chart("above 15")},
        AnswersCase{"negative_wire", "0\n-0.04\n0.203\n", "0.208", negative("wire diameter") + off_chart("-4.08")},
        AnswersCase{"inch_fractions", "\n1/16\n3/8\n", "0.328", ""},
        AnswersCase{"phosphor_bronze_defaults", "1\n\n\n", "0.183", ""},
        AnswersCase{"phosphor_bronze_index_11", "1\n0.1\n1\n", "0.851", ""},
        AnswersCase{"crlf_lines", "1\r\n0.1\r\n1\r\n", "0.851", ""},
        AnswersCase{"no_final_newline", "1\n0.1\n1", "0.851", ""}),
    testing_support::case_name);

// How an answer was taken goes to standard error, a line each, and
// standard output stays as it is.
struct NotesCase {
  const char* name;
  // Empty for a run in inches. The test takes a case with any argument at all for a metric one, so
  // an option that leaves the units alone cannot be added here without changing that test.
  std::vector<std::string> arguments;
  std::string answers;
  const char* diameter;
  std::string err;
};

class Notes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(Notes, SayHowEachAnswerWasTaken) {
  const NotesCase c = GetParam();
  // Chooses both the expected questions and the unit of the expected result, so the two cannot
  // disagree within a case.
  const bool metric = !c.arguments.empty();
  const Finished run =
      run_program(mandrel_path, c.answers, testing_support::Input::piped, testing_support::Output::piped, c.arguments);
  // The metric questions are spelled out because dialogue_questions holds the inch defaults; here
  // they are 1 mm and 5 mm.
  const std::string questions = metric ? std::string(
                                             "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n"
                                             "Wire type: music wire [0] or phosphorus bronze (1) [0] ? "
                                             "Wire diameter [1 mm] ? Spring inside diameter [5 mm] ? ")
                                       : std::string(dialogue_questions);
  // The newline in front ends the line of the last question: answers from a pipe are not echoed,
  // so the output still stands behind that question's "? ".
  EXPECT_EQ(run.out, questions + "\nRecommended mandrel diameter = " + c.diameter + (metric ? " mm\n" : " in\n"));
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, 0);
}

namespace errors = testing_support::errors;

INSTANTIATE_TEST_SUITE_P(
    Answers, Notes,
    ::testing::Values(
        NotesCase{"millimetres_at_inches",
                  {},
                  "0\n1.2mm\n10mm\n",
                  "0.334",
                  errors::converted("1.2 mm", "0.047244094 in") + errors::converted("10 mm", "0.393700787 in")},
        NotesCase{"inches_at_millimetres",
                  {"-m"},
                  "0\n0.035in\n0.2\"\n",
                  "4.464",
                  errors::converted("0.035 in", "0.889 mm") + errors::converted("0.2 in", "5.08 mm")},
        NotesCase{"decimal_comma_is_no_news", {"-m"}, "0\n1,2\n5\n", "4.480", ""},
        NotesCase{"one_group",
                  {"-m"},
                  "0\n1\n1,234\n",
                  "-17757.949",
                  errors::read_as_groups("1,234", "1234 mm", "1.234") + off_chart("1.24e+03") + not_positive},
        NotesCase{"no_number", {}, "0\no.035\n\n", "0.180", errors::not_a_number("o.035", "0.04 in")},
        NotesCase{"escaped", {}, "0\n\x1b]0;owned\x07\n\n", "0.180", errors::not_a_number("\\e]0;owned\\a", "0.04 in")},
        NotesCase{"text_left", {}, "0\n0.1 thick\n1\n", "0.828", errors::text_left("wire diameter", "thick")},
        NotesCase{"wire_type_with_text",
                  {},
                  "1 bronze\n0.035\"\n0.25 in\n",
                  "0.220",
                  errors::text_left("wire type", "bronze")},
        NotesCase{"input_ended", {}, "0\n", "0.180", errors::input_ended("wire diameter")},
        NotesCase{"negative_inside",
                  {},
                  "0\n0.035\n-0.5\n",
                  "-0.568",
                  errors::negative("inside diameter") + off_chart("-13.3") + not_positive}),
    testing_support::case_name);

// A plain test may share the name Notes with the parameterized suite, because GoogleTest lists
// that one under its prefix, as Answers/Notes.
TEST(Notes, CutLongAnswersAtAWholeCharacter) {
  std::string e_acute;
  for (int i = 0; i < 100; ++i) {
    // Two bytes make one character and one column, so the answer is 200 bytes long but 100 columns
    // wide. A cut made by bytes could fall between the two.
    e_acute += "\xc3\xa9";
  }
  const Finished run = run_program(mandrel_path, "0\n" + e_acute + "\n\n");
  std::string nineteen;
  for (int i = 0; i < 19; ++i) {
    nineteen += "\xc3\xa9";
  }
  // Nineteen whole characters, 38 bytes, are expected back. Half a character at the end would make
  // the comparison fail.
  EXPECT_EQ(run.err, errors::not_a_number(nineteen.c_str(), "0.04 in"));
  // Sixty tabs and an x: escaped, and cut so that the line has 79 columns.
  const Finished tabs = run_program(mandrel_path, "0\n" + std::string(60, '\t') + "x\n\n");
  std::string escaped;
  for (int i = 0; i < 10; ++i) {
    escaped += "\\t";
  }
  // The message without the quoted answer takes 56 columns. Ten escaped tabs take 20 and the dots
  // 3, which makes 79; an eleventh tab would make 81.
  EXPECT_EQ(tabs.err, errors::not_a_number((escaped + "...").c_str(), "0.04 in"));
  // 79 columns and the newline. Bytes can stand for columns here because the escaped text is plain
  // ASCII.
  EXPECT_EQ(tabs.err.size(), 80U);
}

// Gives count characters in 2 * count bytes, for the cases where a limit in columns and a limit in
// bytes would cut at different places.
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
  // Compared as a prefix, so that the help case can name the first line alone. An empty prefix
  // matches any output; for the refusals the error text and the status decide.
  std::string out_starts;
  std::string err;
  // 0 when help or the version was asked for, 2 when an argument was refused.
  int status;
};

class Options : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(Options, AnswerWithoutAskingAnything) {
  // Complete answers are piped in although none should be read: a program that went on to the
  // dialogue would then run to its end and show its questions, which the search for "Wire type"
  // below finds.
  const OptionsCase c = GetParam();
  const Finished run = run_program(mandrel_path, "1\n0.1\n1\n", testing_support::Input::piped,
                                   testing_support::Output::piped, c.arguments);
  EXPECT_EQ(run.out.substr(0, c.out_starts.size()), c.out_starts);
  EXPECT_EQ(run.out.find("Wire type"), std::string::npos);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

// The first line of the help alone; what follows it is looked for piece by piece in
// HelpNamesTheOptionsTheStatusesAndTheManual.
constexpr const char* usage = "Usage: mandrel [OPTION]...\n";

// A wrong argument wins over --help even when it comes later, so the whole command line is looked
// at before help is given. After "--" even -m is an operand. A quoted argument gets 27 columns
// before the dots: 27 letters, or 13 escaped tabs in 26 columns, as a fourteenth would need 28.
// The literal "\x9b" is split from "31m" because a hex escape in C++ takes in every hex digit that
// follows it.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Options,
    ::testing::Values(
        OptionsCase{"help", {"--help"}, usage, "", 0}, OptionsCase{"h", {"-h"}, usage, "", 0},
        OptionsCase{"version", {"--version"}, "mandrel 1.0.0\n", "", 0},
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
  // Answers for the questions that are still asked; empty where the options give every value or
  // the run is refused.
  std::string input;
  // The whole output, not a prefix. It holds the title and the empty line before the result only
  // in the case where something is asked.
  std::string out;
  std::string err;
  // 1 when the values were understood but give no result, as with a wire of 0, and 2 when the
  // command line itself is refused.
  int status;
};

class GivenValues : public ::testing::TestWithParam<GivenCase> {};

TEST_P(GivenValues, AnswerTheirQuestions) {
  const GivenCase& c = GetParam();
  const Finished run =
      run_program(mandrel_path, c.input, testing_support::Input::piped, testing_support::Output::piped, c.arguments);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
}

constexpr const char* banner_line = "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION\n\n";

// The other diameters lead back to the inside one: an outside diameter of 0.283 less two wires of
// 0.04 is 0.203, and a mean diameter of 6 less one wire of 1 is 5, so both repeat the results of
// the defaults. An option may be cut short while one option alone fits, as --ins does; --m fits
// several and is refused. With the wire diameter given, the other two questions are still asked.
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
        GivenCase{"ambiguous", {"--m"}, "", "", "mandrel: ambiguous option '--m' (see mandrel --help)\n", 2},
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

// Looks for pieces instead of comparing the whole help, so its wording and layout may change.
// "--mean " keeps its space because "--mean-diameter=X" would otherwise be found in its place.
TEST(Options, HelpNamesTheOptionsTheStatusesAndTheManual) {
  const Finished run =
      run_program(mandrel_path, "", testing_support::Input::piped, testing_support::Output::piped, {"--help"});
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
  // The long and the short spelling must behave alike; the option is added to a failure's message
  // to tell which one did not.
  for (const char* option : {"--metric", "-m"}) {
    const Finished run =
        run_program(mandrel_path, "\n\n\n", testing_support::Input::piped, testing_support::Output::piped, {option});
    EXPECT_EQ(run.out, metric_questions + "\nRecommended mandrel diameter = 4.434 mm\n") << option;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
  const Finished bronze =
      run_program(mandrel_path, "1\n\n\n", testing_support::Input::piped, testing_support::Output::piped, {"-m"});
  // The defaults are the same 1 mm and 5 mm for both wires, so the step from 4.434 to 4.514 comes
  // from the wire type alone.
  EXPECT_EQ(bronze.out, metric_questions + "\nRecommended mandrel diameter = 4.514 mm\n");
}

TEST(Messages, EveryLineOnStandardErrorFitsInSeventyNineColumns) {
  // Inputs chosen to make long messages: a zero wire, values at both ends of the range of a
  // double, whose numbers take many characters, and an argument of 500 dashes that has to be cut.
  const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {{"0\n0\n0.203\n", {}},
                                                                              {"0\n1e308\n1e308\n", {}},
                                                                              {"0\n1e-300\n-1e300\n", {}},
                                                                              {"0\n-1e-300\n1\n", {}},
                                                                              {"", {std::string(500, '-')}}};
  for (const auto& [input, arguments] : runs) {
    const Finished run =
        run_program(mandrel_path, input, testing_support::Input::piped, testing_support::Output::piped, arguments);
    // Without this check a run that wrote nothing would pass, since the loop below would find no
    // line to measure.
    EXPECT_NE(run.err, "") << input;
    std::size_t start = 0;
    // Each turn measures from start up to the next newline, which is left out of the 79, and then
    // moves one past it.
    for (std::size_t end = run.err.find('\n'); end != std::string::npos; end = run.err.find('\n', start)) {
      EXPECT_LE(end - start, 79U) << run.err.substr(start, end - start);
      start = end + 1;
    }
  }
  const Finished full =
      run_program(mandrel_path, "\n\n\n", testing_support::Input::piped, testing_support::Output::full_device);
  // 80 bytes leave room for one message of 79 columns and its newline, so a lost output may not be
  // reported line after line.
  EXPECT_LE(full.err.size(), 80U);
}

TEST(Dialogue, WireDiameterZeroIsReportedNotPrinted) {
  const Finished run = run_program(mandrel_path, "0\n0\n0.203\n");
  // The empty line before the result stands all the same: the message
  // starts a line of its own where both streams meet.
  EXPECT_EQ(run.out, dialogue_questions + std::string("\n"));
  EXPECT_EQ(run.err, testing_support::errors::zero_wire);
  // The dialogue was understood but has no result, so the status is 1 and not the 2 of a refused
  // command line.
  EXPECT_EQ(run.status, 1);
}

TEST(Dialogue, ResultBeyondTheDoubleRangeIsReportedNotPrinted) {
  // Both answers are finite doubles, but their sum, 2e308, is beyond the largest one, about
  // 1.8e308.
  const Finished run = run_program(mandrel_path, "0\n1e308\n1e308\n");
  EXPECT_EQ(run.out, dialogue_questions + std::string("\n"));
  EXPECT_EQ(run.err, testing_support::errors::beyond_range);
  EXPECT_EQ(run.status, 1);

  // Here the answer itself is too large for a double. The output and the status must be the same
  // as when the calculation overflows.
  const Finished infinite = run_program(mandrel_path, "0\n0.04\n1e400\n");
  EXPECT_EQ(infinite.out, dialogue_questions + std::string("\n"));
  EXPECT_EQ(infinite.status, 1);
}

}  // namespace
