#include "command_line/command_line.hpp"

#include <getopt.h>

#include <cstring>

#include "command_line/option_rules.hpp"
#include "command_line/option_values.hpp"
#include "command_line/options.hpp"
#include "command_line/refusals.hpp"

namespace mandrel {

namespace {

// Where a text option's value is kept.
const char** text_of(CommandLine& line, Option option) {
  switch (option) {
    case Option::materials_file:
      return &line.materials_file;
    case Option::springback:
      return &line.springback;
    case Option::ends:
      return &line.ends_text;
    default:
      break;
  }
  return &line.material;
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
    case Option::ends:
      return line.ends_text != nullptr;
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
    case Option::materials_file:
    case Option::springback:
    case Option::ends:
      *text_of(line, option.option) = value;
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
    case Option::spring:
      line.spring = true;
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

}  // namespace mandrel
