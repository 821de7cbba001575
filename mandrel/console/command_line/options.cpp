/*
 * Serves the single option table to its users: the letters and long names getopt_long reads, the
 * entry behind a code it returns, the name a refusal prints, and the options a shortened name
 * could mean. fill_getopt_table and option_of_code must number the entries without a letter alike,
 * by their place in the table.
 */
#include "command_line/options.hpp"

#include <cstring>
#include <iterator>

namespace mandrel {

bool takes_a_value(Option option) {
  return option == Option::value || option == Option::material || option == Option::materials_file ||
         option == Option::springback || option == Option::input || option == Option::ends;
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

void fill_getopt_table(GetoptTable& table) {
  int letter_count = 0;
  table.letters[letter_count++] = '+';
  table.letters[letter_count++] = ':';
  for (int i = 0; i < option_total; ++i) {
    const OptionName& name = option_names[i];
    if (name.letter != 0) {
      table.letters[letter_count++] = name.letter;
    }
    // The + 2 skips the "--", which getopt_long wants left off. An entry without a letter returns
    // 256 plus its index: --version, at index 2, returns 258.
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

NameMatches matches_of(const char* name, std::size_t length) {
  NameMatches matches;
  for (const OptionName& option : option_names) {
    if (std::strncmp(option.name + 2, name, length) == 0) {
      if (matches.begun < static_cast<int>(std::size(matches.names))) {
        matches.names[matches.begun] = option.name;
      }
      // Counts on past the eight names kept, so a reader of names must cap its loop. "material"
      // ends with begun 3 and exact true.
      ++matches.begun;
      matches.exact = matches.exact || option.name[2 + length] == '\0';
    }
  }
  return matches;
}

}  // namespace mandrel
