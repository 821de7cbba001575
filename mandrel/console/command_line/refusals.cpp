#include "command_line/refusals.hpp"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "command_line/options.hpp"
#include "words/note_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

bool refuse(CommandLine& line, Refusal refusal, const char* argument, const char* option, const char* other_option) {
  line.request = Request::wrong_argument;
  line.refusal = refusal;
  line.wrong_argument = argument;
  line.option = option;
  line.other_option = other_option;
  return false;
}

namespace {

constexpr const char* see_help = " (see mandrel --help)";

// One line: the program's own texts around an argument shown safely, for
// it may hold anything, an escape sequence that would retitle the window
// or a newline that would split the line. The texts around it leave room
// for at least a dozen columns of it.
void write_refusal(const char* before, const char* argument, const char* after, bool with_help = true) {
  const char* help = with_help ? see_help : "";
  if (argument == nullptr) {
    say_formatted("%s%s%s%s\n", note_start, before, after, help);
    return;
  }
  char opening[96];
  char closing[128];
  std::snprintf(opening, sizeof opening, "%s'", before);
  std::snprintf(closing, sizeof closing, "'%s%s", after, help);
  say_around_quoted(opening, argument, closing, 0);
}

// "ambiguous option '--ma': --material, --materials, --materials-file":
// the options it begins, as many as the line holds.
void write_ambiguous(const char* argument) {
  const char* name = argument + 2;
  const char* equals = std::strchr(name, '=');
  const std::size_t length = equals == nullptr ? std::strlen(name) : static_cast<std::size_t>(equals - name);
  const NameMatches matches = matches_of(name, length);
  char after[line_columns + 1] = "':";
  const std::size_t before = std::strlen(note_start) + std::strlen("ambiguous option '") + std::strlen(argument);
  const int listed = matches.begun < static_cast<int>(std::size(matches.names))
                         ? matches.begun
                         : static_cast<int>(std::size(matches.names));
  for (int i = 0; i < listed; ++i) {
    const std::size_t used = std::strlen(after);
    const std::size_t with_name = used + (i == 0 ? 1 : 2) + std::strlen(matches.names[i]);
    const std::size_t more = i + 1 == matches.begun ? 0 : std::strlen(", ...");
    if (before + with_name + more > static_cast<std::size_t>(line_columns)) {
      std::snprintf(after + used, sizeof after - used, ", ...");
      break;
    }
    std::snprintf(after + used, sizeof after - used, "%s %s", i == 0 ? "" : ",", matches.names[i]);
  }
  say_around_quoted("ambiguous option '", argument, after, 0);
}

}  // namespace

void report_refusal(const CommandLine& line) {
  char before[64] = "";
  char after[80] = "";
  switch (line.refusal) {
    case Refusal::none:
    case Refusal::unknown:
      write_refusal("unknown argument ", line.wrong_argument, "");
      return;
    case Refusal::ambiguous:
      write_ambiguous(line.wrong_argument);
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
      // What the value should have held: coils are counted and a load is a
      // force (lbf, or N with -m), the rest are lengths.
      std::snprintf(before, sizeof before, "%s: no %s in ", line.option,
                    std::strcmp(line.option, name_of(Value::active_coils)) == 0 ? "number"
                    : std::strcmp(line.option, name_of(Value::load)) == 0       ? "force"
                                                                                : "length");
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
    case Refusal::no_end_type:
      write_refusal("--ends: ", line.wrong_argument, " is not closed-ground, closed, plain-ground or plain", false);
      return;
  }
}

}  // namespace mandrel
