#include "command_line/command_line.hpp"
#include "engine/trial_correction.hpp"
#include "words/texts.hpp"

#include "engine/text_case.hpp"
#include "text/quoted_text.hpp"

#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace mandrel {

namespace {

enum class Option {
  metric,
  help,
  version,
  table,
  csv,
  reverse,
  stock,
  trial,
  outside,
  mean,
  explain,
  materials,
  material,
  materials_file,
  springback,
  batch,
  input,
  quiet,
  value
};

// Which options the command line named.
constexpr int option_count = static_cast<int>(Option::value) + 1;
using Seen = bool[option_count];

// The names stand in the table itself, not behind pointers that the
// program would have to relocate as it starts.
struct OptionName {
  char name[20];  // with its "--"
  char letter;    // the short option, or 0
  Option option;
  Value value;  // what a value option gives
};

constexpr OptionName option_names[] = {
    {"--metric", 'm', Option::metric, {}},
    {"--help", 'h', Option::help, {}},
    {"--version", 0, Option::version, {}},
    {"--table", 0, Option::table, {}},
    {"--csv", 0, Option::csv, {}},
    {"--reverse", 'r', Option::reverse, {}},
    {"--stock", 0, Option::stock, {}},
    {"--trial", 't', Option::trial, {}},
    {"--outside", 'o', Option::outside, {}},
    {"--mean", 0, Option::mean, {}},
    {"--explain", 'e', Option::explain, {}},
    {"--material", 0, Option::material, {}},
    {"--materials", 0, Option::materials, {}},
    {"--materials-file", 0, Option::materials_file, {}},
    {"--springback", 0, Option::springback, {}},
    {"--batch", 0, Option::batch, {}},
    {"--input", 0, Option::input, {}},
    {"--quiet", 'q', Option::quiet, {}},
    {"--wire-type", 0, Option::value, Value::wire_type},
    {"--wire-diameter", 0, Option::value, Value::wire_diameter},
    {"--inside-diameter", 0, Option::value, Value::inside_diameter},
    {"--outside-diameter", 0, Option::value, Value::outside_diameter},
    {"--mean-diameter", 0, Option::value, Value::mean_diameter},
    {"--mandrel-diameter", 0, Option::value, Value::mandrel_diameter},
    {"--trial-diameter", 0, Option::value, Value::trial_diameter},
    {"--measured-diameter", 0, Option::value, Value::measured_diameter},
};

bool takes_a_value(Option option) {
  return option == Option::value || option == Option::material || option == Option::materials_file ||
         option == Option::springback || option == Option::input;
}

const char* name_of(Value value) {
  for (const OptionName& name : option_names) {
    if (name.option == Option::value && name.value == value) {
      return name.name;
    }
  }
  return "";
}

const char* name_of(Option option) {
  for (const OptionName& name : option_names) {
    if (name.option == option) {
      return name.name;
    }
  }
  return "";
}

bool refuse(CommandLine& line, Refusal refusal, const char* argument, const char* option = nullptr,
            const char* other_option = nullptr) {
  line.request = Request::wrong_argument;
  line.refusal = refusal;
  line.wrong_argument = argument;
  line.option = option;
  line.other_option = other_option;
  return false;
}

// A value is given once: a second would silently take the place of the
// first.
bool value_already_given(const CommandLine& line, const OptionName& option) {
  switch (option.option) {
    case Option::value:
      return line.values[static_cast<int>(option.value)] != nullptr;
    case Option::material:
      return line.material != nullptr;
    case Option::materials_file:
      return line.materials_file != nullptr;
    case Option::springback:
      return line.springback != nullptr;
    case Option::input:
      return line.input != nullptr;
    default:
      return false;
  }
}

void take(CommandLine& line, const OptionName& option, const char* value) {
  switch (option.option) {
    case Option::metric:
      line.metric = true;
      break;
    case Option::help:
      line.request = line.request == Request::run ? Request::help : line.request;
      break;
    case Option::version:
      line.request = line.request == Request::run ? Request::version : line.request;
      break;
    case Option::materials:
      line.request = line.request == Request::run ? Request::materials : line.request;
      break;
    case Option::material:
      line.material = value;
      break;
    case Option::materials_file:
      line.materials_file = value;
      break;
    case Option::springback:
      line.springback = value;
      break;
    case Option::batch:
      line.batch = true;
      break;
    case Option::input:
      line.input = value;
      break;
    case Option::quiet:
      line.quiet = true;
      break;
    case Option::table:
      line.mode = line.mode == Mode::dialogue ? Mode::table : line.mode;
      break;
    case Option::csv:
      line.csv = true;
      break;
    case Option::reverse:
      line.mode = Mode::reverse;
      break;
    case Option::stock:
      line.stock = true;
      break;
    case Option::trial:
      line.trial = true;
      break;
    case Option::outside:
    case Option::mean:
      break;  // the diameter is settled once every option is read
    case Option::explain:
      line.explain = true;
      break;
    case Option::value:
      line.values[static_cast<int>(option.value)] = value;
      break;
  }
}

// A wire type: 0 or 1 as typed (no number that 16 bits cut to one), or
// the wire's name in any case.
bool read_wire_type(const char* text, GivenValue& given) {
  for (int type = 0; type < 2; ++type) {
    if (same_text_any_case(text, wire_type_names[type])) {
      given.value = type;
      return true;
    }
  }
  std::int16_t type = -1;
  console_io::vin_given(text, &type, wire_type_question.spec, 0, "", &given.answer);
  given.value = type;
  return given.answer.as_typed() && (type == 0 || type == 1);
}

// A length: a number, and at most a unit after it.
bool read_length(const char* text, const Question& question, GivenValue& given) {
  console_io::vin_given(text, &given.value, question.spec, question.default_value, question.units, &given.answer);
  return given.answer.taken == console_io::taken_as::typed && given.answer.text[0] == '\0';
}

// A value in the run's units as they stand: the question's measured
// diameter differs only in its words, which the reading does not use.
bool read_value(const CommandLine& line, Value value, const char* text, GivenValue& given) {
  given.given = true;
  return value == Value::wire_type ? read_wire_type(text, given)
                                   : read_length(text, question_of(value, units_of(line.metric), line.diameter), given);
}

bool read_factor(CommandLine& line, const char* text) {
  console_io::vin_result answer;
  double factor = 0;
  console_io::vin_given(text, &factor, "lf", 1, "", &answer);
  if (answer.taken != console_io::taken_as::typed || answer.text[0] != '\0' ||
      !(factor >= least_springback_factor && factor <= most_springback_factor)) {
    return refuse(line, Refusal::not_a_factor, text, name_of(Option::springback));
  }
  line.given.springback = factor;
  return true;
}

// A length given before --metric was read in inches: it is read again,
// as the millimetres it stands for unless its own unit says otherwise.
bool read_lengths_again(CommandLine& line) {
  for (int i = 0; i < value_count; ++i) {
    const auto value = static_cast<Value>(i);
    if (value != Value::wire_type && line.values[i] != nullptr &&
        !read_value(line, value, line.values[i], line.given.of[i])) {
      return refuse(line, Refusal::no_number, line.values[i], name_of(value));
    }
  }
  for (int i = 0; i < line.more_wire_count; ++i) {
    GivenValue wire;
    if (!read_value(line, Value::wire_diameter, line.more_wires[i], wire)) {
      return refuse(line, Refusal::no_number, line.more_wires[i], name_of(Value::wire_diameter));
    }
    line.given.more_wires[i] = wire.value;
  }
  return true;
}

// What an option's value gives the run, read as soon as the option is.
bool read_option_value(CommandLine& line, const OptionName& option, const char* text) {
  switch (option.option) {
    case Option::value:
      if (!read_value(line, option.value, text, line.given.of[static_cast<int>(option.value)])) {
        return refuse(line, Refusal::no_number, text, option.name);
      }
      return true;
    case Option::springback:
      return read_factor(line, text);
    case Option::metric:
      return read_lengths_again(line);
    default:
      return true;
  }
}

// One option as getopt_long hands it over, with its value.
bool take_option(CommandLine& line, const OptionName& option, const char* value, Seen& seen) {
  // A table takes several wires; whether this run is one is known when
  // every option is read.
  if (option.option == Option::value && option.value == Value::wire_diameter &&
      line.values[static_cast<int>(Value::wire_diameter)] != nullptr) {
    if (line.more_wire_count == table_most_wires - 1) {
      return refuse(line, Refusal::given_twice, nullptr, option.name);
    }
    GivenValue wire;
    if (!read_value(line, Value::wire_diameter, value, wire)) {
      return refuse(line, Refusal::no_number, value, option.name);
    }
    line.more_wires[line.more_wire_count] = value;
    line.given.more_wires[line.more_wire_count++] = wire.value;
    line.given.more_wire_count = line.more_wire_count;
    return true;
  }
  if (value_already_given(line, option)) {
    return refuse(line, Refusal::given_twice, nullptr, option.name);
  }
  seen[static_cast<int>(option.option)] = true;
  take(line, option, value);
  return read_option_value(line, option, value);
}

// The table as getopt_long takes it: the short letters after "+" (stop at
// the first operand, which is refused) and ":" (a missing value told
// apart, and no message of getopt_long's own: the refusals are written
// here, in their own words), and the long names, each returning its letter
// or a code of its own above every character.
constexpr int option_total = static_cast<int>(sizeof option_names / sizeof option_names[0]);
constexpr int long_only_codes = 256;

struct GetoptTable {
  char letters[2 + option_total + 1];
  option options[option_total + 1];
};

void fill_getopt_table(GetoptTable& table) {
  int letter_count = 0;
  table.letters[letter_count++] = '+';
  table.letters[letter_count++] = ':';
  for (int i = 0; i < option_total; ++i) {
    const OptionName& name = option_names[i];
    if (name.letter != 0) {
      table.letters[letter_count++] = name.letter;
    }
    table.options[i] = {name.name + 2, takes_a_value(name.option) ? required_argument : no_argument, nullptr,
                        name.letter != 0 ? name.letter : long_only_codes + i};
  }
  table.letters[letter_count] = '\0';
  table.options[option_total] = {nullptr, 0, nullptr, 0};
}

const OptionName* option_of_code(int code) {
  for (int i = 0; i < option_total; ++i) {
    const OptionName& name = option_names[i];
    if ((name.letter != 0 ? name.letter : long_only_codes + i) == code) {
      return &name;
    }
  }
  return nullptr;
}

// How many long options a name (its length, up to any "=") spells out,
// and how many it abbreviates.
struct NameMatches {
  bool exact = false;
  int begun = 0;
};

NameMatches matches_of(const char* name, std::size_t length) {
  NameMatches matches;
  for (const OptionName& option : option_names) {
    if (std::strncmp(option.name + 2, name, length) == 0) {
      ++matches.begun;
      matches.exact = matches.exact || option.name[2 + length] == '\0';
    }
  }
  return matches;
}

// Why getopt_long did not take an argument: it says ":" for a value
// missing, "?" otherwise, and the C libraries differ in which of the two a
// value for a flag gets; so the argument itself says which refusal it is.
// (The option getopt_long found is not asked of it: that would bind one
// more of the C library's variables at every start.)
bool refuse_unreadable(CommandLine& line, const char* argument, int code) {
  if (argument[0] != '-' || argument[1] != '-') {
    return refuse(line, Refusal::unknown, argument);
  }
  const char* name = argument + 2;
  const char* equals = std::strchr(name, '=');
  const std::size_t length = equals == nullptr ? std::strlen(name) : static_cast<std::size_t>(equals - name);
  const NameMatches matches = length == 0 ? NameMatches{} : matches_of(name, length);
  const bool named = matches.exact || matches.begun == 1;
  if (named && equals != nullptr) {
    return refuse(line, Refusal::takes_no_value, argument);
  }
  if (named && code == ':') {
    return refuse(line, Refusal::needs_a_value, argument);
  }
  return refuse(line, matches.begun > 1 ? Refusal::ambiguous : Refusal::unknown, argument);
}

// The diameter a run is about, from the options that name one; two that
// name different ones exclude each other.
bool settle_diameter(CommandLine& line, const Seen& seen) {
  struct Naming {
    bool named;
    SpringDiameter diameter;
    Option option;  // the flag that names it, or Option::value
    Value value;    // the value that does
  };
  const auto given = [&](Value value) { return line.values[static_cast<int>(value)] != nullptr; };
  const Naming namings[] = {
      {seen[static_cast<int>(Option::outside)], SpringDiameter::outside, Option::outside, {}},
      {seen[static_cast<int>(Option::mean)], SpringDiameter::mean, Option::mean, {}},
      {given(Value::inside_diameter), SpringDiameter::inside, Option::value, Value::inside_diameter},
      {given(Value::outside_diameter), SpringDiameter::outside, Option::value, Value::outside_diameter},
      {given(Value::mean_diameter), SpringDiameter::mean, Option::value, Value::mean_diameter},
  };
  const auto name = [](const Naming& naming) {
    return naming.option == Option::value ? name_of(naming.value) : name_of(naming.option);
  };
  const Naming* first = nullptr;
  for (const Naming& naming : namings) {
    if (!naming.named) {
      continue;
    }
    if (first != nullptr && naming.diameter != first->diameter) {
      return refuse(line, Refusal::conflict, nullptr, name(*first), name(naming));
    }
    first = first == nullptr ? &naming : first;
  }
  line.diameter = first == nullptr ? SpringDiameter::inside : first->diameter;
  return true;
}

// A batch reads its springs from a CSV, whose header names the spring's
// diameter: it takes no table, trial or working, and of the values only the
// wire type, for the rows that name none. Its input file and the silence of
// its progress line go with it.
bool check_batch(CommandLine& line, const Seen& seen) {
  const auto was = [&](Option option) { return seen[static_cast<int>(option)]; };
  if (!line.batch) {
    for (const Option option : {Option::input, Option::quiet}) {
      if (was(option)) {
        return refuse(line, Refusal::needs_an_option, nullptr, name_of(option), name_of(Option::batch));
      }
    }
    return true;
  }
  for (const Option option : {Option::table, Option::csv, Option::trial, Option::explain}) {
    if (was(option)) {
      return refuse(line, Refusal::conflict, nullptr, name_of(option), name_of(Option::batch));
    }
  }
  if (line.mode != Mode::reverse) {
    for (const Option option : {Option::outside, Option::mean}) {
      if (was(option)) {
        return refuse(line, Refusal::conflict, nullptr, name_of(option), name_of(Option::batch));
      }
    }
  }
  for (int i = 0; i < value_count; ++i) {
    const auto value = static_cast<Value>(i);
    if (value != Value::wire_type && line.values[i] != nullptr) {
      return refuse(line, Refusal::conflict, nullptr, name_of(value), name_of(Option::batch));
    }
  }
  return true;
}

// Which options go together: one mode; the stock sizes and the trial with
// the mandrel for a spring; each value with a mode that asks its question.
bool check_together(CommandLine& line, const Seen& seen) {
  const auto was = [&](Option option) { return seen[static_cast<int>(option)]; };
  const auto given = [&](Value value) { return line.values[static_cast<int>(value)] != nullptr; };
  if (!check_batch(line, seen)) {
    return false;
  }
  if (line.csv) {
    line.mode = line.mode == Mode::dialogue ? Mode::table : line.mode;
  }
  const Option table_option = was(Option::table) ? Option::table : Option::csv;
  if (line.mode == Mode::reverse && (was(Option::table) || was(Option::csv))) {
    return refuse(line, Refusal::conflict, nullptr, name_of(table_option), name_of(Option::reverse));
  }
  const Option mode_option = line.mode == Mode::reverse ? Option::reverse : table_option;
  if (was(Option::trial) && line.mode != Mode::dialogue) {
    return refuse(line, Refusal::conflict, nullptr, name_of(Option::trial), name_of(mode_option));
  }
  if (was(Option::stock) && line.mode == Mode::reverse) {
    return refuse(line, Refusal::conflict, nullptr, name_of(Option::stock), name_of(mode_option));
  }
  if (line.more_wire_count > 0 && line.mode != Mode::table) {
    return refuse(line, Refusal::given_twice, nullptr, name_of(Value::wire_diameter));
  }
  // A table's stock sizes are those of one mandrel column.
  if (was(Option::stock) && line.mode == Mode::table && line.material == nullptr && !given(Value::wire_type)) {
    return refuse(line, Refusal::needs_one_wire, nullptr);
  }
  // The working would break the CSV that a spreadsheet reads.
  if (line.explain && line.csv) {
    return refuse(line, Refusal::conflict, nullptr, name_of(Option::explain), name_of(Option::csv));
  }
  if (!settle_diameter(line, seen)) {
    return false;
  }
  // A material replaces the chart, whose wire type it is refused with;
  // its file and its factor go with it.
  if (line.material != nullptr && given(Value::wire_type)) {
    return refuse(line, Refusal::conflict, nullptr, name_of(Option::material), name_of(Value::wire_type));
  }
  // A batch's rows may name their materials themselves.
  for (const Option option : {Option::springback, Option::materials_file}) {
    if (was(option) && line.material == nullptr && !line.batch) {
      return refuse(line, Refusal::needs_an_option, nullptr, name_of(option), name_of(Option::material));
    }
  }
  for (int i = 0; i < value_count; ++i) {
    const Value value = static_cast<Value>(i);
    if (!given(value)) {
      continue;
    }
    const bool spring =
        value == Value::inside_diameter || value == Value::outside_diameter || value == Value::mean_diameter;
    // A table's wire type is the one mandrel column it shows.
    const bool asked = value == Value::wire_diameter || value == Value::wire_type ||
                       (spring && line.mode == Mode::dialogue) ||
                       (value == Value::mandrel_diameter && line.mode == Mode::reverse) ||
                       ((value == Value::trial_diameter || value == Value::measured_diameter) && line.trial);
    if (asked) {
      continue;
    }
    if (line.mode != Mode::dialogue) {
      return refuse(line, Refusal::conflict, nullptr, name_of(value), name_of(mode_option));
    }
    return refuse(line, Refusal::needs_an_option, nullptr, name_of(value),
                  name_of(value == Value::mandrel_diameter ? Option::reverse : Option::trial));
  }
  return true;
}

// What stands around the argument in its line of at most 79 columns.
constexpr const char* message_start = "mandrel: ";
constexpr const char* see_help = " (see mandrel --help)";
constexpr int message_columns = line_columns;

// One line: the program's own texts around an argument shown safely, for
// it may hold anything, an escape sequence that would retitle the window
// or a newline that would split the line. The texts around it leave room
// for at least a dozen columns of it.
void write_refusal(const char* before, const char* argument, const char* after, bool with_help = true) {
  const char* help = with_help ? see_help : "";
  const int around =
      static_cast<int>(std::strlen(message_start) + std::strlen(before) + std::strlen(after) + std::strlen(help));
  char quoted[4 * message_columns + 4] = "";
  if (argument != nullptr) {
    quote_text(argument, message_columns - around - 2, quoted);
  }
  std::fputs(message_start, stderr);
  std::fputs(before, stderr);
  if (argument != nullptr) {
    std::fputc('\'', stderr);
    std::fputs(quoted, stderr);
    std::fputc('\'', stderr);
  }
  std::fputs(after, stderr);
  std::fputs(help, stderr);
  std::fputc('\n', stderr);
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  CommandLine line;
  if (argc <= 1) {
    return line;  // the dialogue, with nothing to check
  }
  GetoptTable table;
  fill_getopt_table(table);
  // With "+" getopt_long permutes nothing, so it writes nothing to argv.
  char* const* arguments = const_cast<char* const*>(argv);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  Seen seen = {};
  optind = 0;  // a scan of its own, whatever scanned before
  for (;;) {
    const int at = optind == 0 ? 1 : optind;  // the argument being read
    const int code = getopt_long(argc, arguments, table.letters, table.options, nullptr);
    if (code == -1) {
      break;
    }
    const OptionName* option = code == '?' || code == ':' ? nullptr : option_of_code(code);
    if (option == nullptr) {
      refuse_unreadable(line, argv[at], code);
      return line;
    }
    if (!take_option(line, *option, optarg, seen)) {
      return line;
    }
  }
  if (optind < argc) {
    refuse(line, Refusal::unknown, argv[optind]);  // an operand, or what follows "--"
    return line;
  }
  if (line.request == Request::run) {
    check_together(line, seen);
  }
  return line;
}

void find_given_material(CommandLine& line, const ShopMaterials* shop) {
  if (line.material == nullptr || line.request != Request::run) {
    return;
  }
  const MaterialMatch match = find_material(shop, line.material);
  if (match.material == nullptr) {
    refuse(line, Refusal::no_material, line.material, name_of(Option::material));
    if (match.ambiguous) {
      line.candidates[0] = match.candidates[0]->key;
      line.candidates[1] = match.candidates[1]->key;
    }
    return;
  }
  line.given.material = match.material;
}

void write_usage() {
  std::fputs(
      "Usage: mandrel [OPTION]...\n"
      "Prints the diameter of the mandrel to wind a spring on, from the wire type,\n"
      "the wire diameter and the spring's inside diameter, asked one by one.\n"
      "\n"
      "  -m, --metric               lengths in millimetres instead of inches\n"
      "  -o, --outside              the spring's outside diameter instead\n"
      "      --mean                 the spring's mean diameter instead\n"
      "      --table                a table for each wire, spring indices 5 to 15\n"
      "      --csv                  the table as CSV, for a spreadsheet\n"
      "      --batch                springs from a CSV on standard input, a row of\n"
      "                             results each on standard output\n"
      "      --input=FILE           with --batch, the springs from FILE\n"
      "  -q, --quiet                with --batch, no progress line\n"
      "  -r, --reverse              the spring a mandrel diameter winds\n"
      "      --stock                the nearest stock mandrels and what they wind\n"
      "  -t, --trial                correct the mandrel from a trial winding\n"
      "  -e, --explain              show the working after the result\n"
      "      --material=KEY         springback from this material's strength and\n"
      "                             the wire's size, instead of the chart\n"
      "      --materials            list the materials and where their data is from\n"
      "      --materials-file=FILE  a shop's own materials, from a CSV file\n"
      "      --springback=F         with --material (or a batch's materials), F times\n"
      "                             the table's springback, as a trial measured it\n"
      "                             (0.25 to 4)\n"
      "      --wire-type=N          0 or music (music wire), 1 or bronze; with\n"
      "                             --table, that wire's column alone\n"
      "      --wire-diameter=X      the wire diameter (with --table, once a wire)\n"
      "      --inside-diameter=X    the spring's inside diameter\n"
      "      --outside-diameter=X   the spring's outside diameter\n"
      "      --mean-diameter=X      the spring's mean diameter\n"
      "      --mandrel-diameter=X   the mandrel's diameter, with --reverse\n"
      "      --trial-diameter=X     the trial mandrel's diameter, with --trial\n"
      "      --measured-diameter=X  the trial spring's diameter, with --trial\n"
      "  -h, --help                 show this help and exit\n"
      "      --version              show the version and exit\n"
      "\n"
      "A value given answers its question, which is then not asked; when none is\n"
      "left, nothing but the result is written. Short options bundle (-me), long\n"
      "ones may be abbreviated (--met), and -- ends the options.\n"
      "\n"
      "An empty or unreadable answer takes the default shown in brackets.\n"
      "Lengths may be given in another unit (\"1.2mm\", \"3/8 in\"), and a comma\n"
      "may be the decimal point (\"0,8\"). A line on standard error says how an\n"
      "answer was taken when it was not as typed, when the spring index lies\n"
      "outside the chart's 5 to 15, and when no mandrel winds the spring.\n"
      "\n"
      "With --material the wire type is not asked, and a line after the result\n"
      "gives it for a tensile strength 5 % either side of the table's. A materials\n"
      "file's header row is one of\n"
      "  key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\n"
      "  key,material,A (MPa),m,wire from (mm),wire to (mm),E (GPa)\n"
      "and each line after it a band of wire sizes, S = A / d^m.\n"
      "\n"
      "A batch's header row names its columns in any order and case, as --csv\n"
      "names them: wire diameter, one of inside, outside and mean diameter (the\n"
      "mandrel diameter with --reverse), and optionally wire type or material; a\n"
      "unit in brackets applies to its column (\"wire diameter (mm)\"). Other\n"
      "columns are carried through. Commas, semicolons (with decimal commas) or\n"
      "tabs, as the header has them. After the row's own fields come the result\n"
      "in full, the spring index and a note of what the dialogue would say.\n"
      "\n"
      "Exit status:\n"
      "  0  the result was printed\n"
      "  1  there is no result: a wire diameter of 0, answers beyond the\n"
      "     calculation's range, a mandrel that winds no spring or on which no\n"
      "     coil forms, a trial that gives no correction, a wire that gives no\n"
      "     table, a batch's row that gives none (counted at the end); or standard\n"
      "     output or a line for standard error was lost\n"
      "  2  an argument was not understood, options that do not go together,\n"
      "     a value that holds no number, a materials file refused, or a batch's\n"
      "     header without a wire or spring column, or its input unreadable\n"
      "\n"
      "The manual: man mandrel (installed), or man -l mandrel/mandrel.1 in the\n"
      "source tree.\n",
      stdout);
}

void write_version() {
  std::fputs("mandrel " MANDREL_VERSION "\n", stdout);
  std::fputs("console_io " MANDREL_VERSION "\n", stdout);
}

void report_refusal(const CommandLine& line) {
  char before[64] = "";
  char after[80] = "";
  switch (line.refusal) {
    case Refusal::none:
    case Refusal::unknown:
      write_refusal("unknown argument ", line.wrong_argument, "");
      return;
    case Refusal::ambiguous:
      write_refusal("ambiguous option ", line.wrong_argument, "");
      return;
    case Refusal::needs_a_value:
      write_refusal("option ", line.wrong_argument, " needs a value");
      return;
    case Refusal::takes_no_value:
      write_refusal("option ", line.wrong_argument, " takes no value");
      return;
    case Refusal::no_number:
      if (std::strcmp(line.option, name_of(Value::wire_type)) == 0) {
        write_refusal("--wire-type: ", line.wrong_argument, " is not 0, 1, music or bronze", false);
        return;
      }
      std::snprintf(before, sizeof before, "%s: no length in ", line.option);
      write_refusal(before, line.wrong_argument, "");
      return;
    case Refusal::conflict:
      // Without the pointer to the help: two of the longest names take the
      // line.
      std::snprintf(after, sizeof after, "%s and %s do not go together", line.option, line.other_option);
      write_refusal(after, nullptr, "", false);
      return;
    case Refusal::needs_an_option:
      std::snprintf(after, sizeof after, "%s goes only with %s", line.option, line.other_option);
      write_refusal(after, nullptr, "");
      return;
    case Refusal::no_material:
      if (line.candidates[0] != nullptr) {
        std::snprintf(after, sizeof after, " may be %s or %s", line.candidates[0], line.candidates[1]);
        write_refusal("--material: ", line.wrong_argument, after, false);
        return;
      }
      write_refusal("--material: no material ", line.wrong_argument, " (see mandrel --materials)", false);
      return;
    case Refusal::needs_one_wire:
      write_refusal("a table's stock sizes need --wire-type or --material", nullptr, "", false);
      return;
    case Refusal::given_twice:
      std::snprintf(after, sizeof after, "%s is given twice", line.option);
      write_refusal(after, nullptr, "");
      return;
    case Refusal::not_a_factor:
      write_refusal("--springback: ", line.wrong_argument, " is not a factor from 0.25 to 4", false);
      return;
  }
}

}  // namespace mandrel
