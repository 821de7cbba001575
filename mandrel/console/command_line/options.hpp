// The command line's options: their table (a name, a letter, what each
// gives), and the table getopt_long reads, made from it.
#pragma once

#include <getopt.h>

#include <cstddef>

#include "session/question_table.hpp"

namespace mandrel {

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
  spring,
  ends,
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

inline constexpr OptionName option_names[] = {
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
    {"--spring", 0, Option::spring, {}},
    {"--ends", 0, Option::ends, {}},
    {"--wire-type", 0, Option::value, Value::wire_type},
    {"--wire-diameter", 0, Option::value, Value::wire_diameter},
    {"--inside-diameter", 0, Option::value, Value::inside_diameter},
    {"--outside-diameter", 0, Option::value, Value::outside_diameter},
    {"--mean-diameter", 0, Option::value, Value::mean_diameter},
    {"--mandrel-diameter", 0, Option::value, Value::mandrel_diameter},
    {"--trial-diameter", 0, Option::value, Value::trial_diameter},
    {"--measured-diameter", 0, Option::value, Value::measured_diameter},
    {"--active-coils", 0, Option::value, Value::active_coils},
    {"--free-length", 0, Option::value, Value::free_length},
    {"--load", 0, Option::value, Value::load},
    {"--tolerance", 0, Option::value, Value::tolerance},
};

bool takes_a_value(Option option);
const char* name_of(Value value);
const char* name_of(Option option);

// The table as getopt_long takes it: the short letters after "+" (stop at
// the first operand, which is refused) and ":" (a missing value told
// apart, and no message of getopt_long's own: the refusals are written
// here, in their own words), and the long names, each returning its letter
// or a code of its own above every character.
inline constexpr int option_total = static_cast<int>(sizeof option_names / sizeof option_names[0]);
inline constexpr int long_only_codes = 256;

struct GetoptTable {
  char letters[2 + option_total + 1];
  option options[option_total + 1];
};

void fill_getopt_table(GetoptTable& table);

// The option getopt_long returned this code for; null for none.
const OptionName* option_of_code(int code);

// How many long options a name (its length, up to any "=") spells out,
// and how many it abbreviates.
struct NameMatches {
  bool exact = false;
  int begun = 0;
  const char* names[8] = {};  // the first names begun ("--material"), in the table's order
};
NameMatches matches_of(const char* name, std::size_t length);

}  // namespace mandrel
