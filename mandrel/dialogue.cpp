// Brenwick's spring winding mandrel diameter calculation: three questions,
// one answer.
#include "dialogue.hpp"

#include <console_io/console_io.hpp>
#include <screen/scrset.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "answer_notes.hpp"
#include "calculation.hpp"
#include "constants.hpp"

namespace mandrel {

namespace {

// The empty line that would have stood before the result is written all
// the same, so that the message starts a line of its own on a terminal or
// a stream that merges both.
void report_no_result(double wire_diameter) {
  std::fputc('\n', stdout);
  std::fflush(stdout);
  std::fputs(wire_diameter == 0 ? zero_wire_message : out_of_range_message, stderr);
}

// The diameter as the result line shows it, to three decimals.
struct PrintedDiameter {
  char text[400];  // "%.3f" of -DBL_MAX has 313 characters
};

PrintedDiameter printed(double diameter) {
  PrintedDiameter shown{};
  std::snprintf(shown.text, sizeof shown.text, diameter_format, diameter);
  return shown;
}

// Whether the text shows a diameter above zero: no sign, and a digit that
// is not 0 ("-0.000" and "0.000" are not).
bool shows_positive(const PrintedDiameter& shown) {
  return shown.text[0] != '-' && std::strpbrk(shown.text, "123456789") != nullptr;
}

bool on_the_chart(double spring_index) {
  return spring_index >= chart_lowest_index && spring_index <= chart_highest_index;
}

// An index off the chart, with three significant digits or as many more
// as it takes to show it off the chart: 4.9996 is not "5".
struct ShownIndex {
  char text[32];
};

ShownIndex shown_index(double spring_index) {
  ShownIndex shown{};
  constexpr int most_digits = 17;  // every double reads back from 17
  for (int digits = index_digits; digits <= most_digits; ++digits) {
    std::snprintf(shown.text, sizeof shown.text, "%.*g", digits, spring_index);
    if (!on_the_chart(std::strtod(shown.text, nullptr))) {
      break;
    }
  }
  return shown;
}

// A word on what the number is worth: off the chart the ratio line is an
// extrapolation, and a diameter that is not positive winds nothing.
void warn_about(const Calculation& result, const PrintedDiameter& shown) {
  if (!on_the_chart(result.spring_index)) {
    std::fprintf(stderr, outside_chart_format, shown_index(result.spring_index).text);
  }
  if (!shows_positive(shown)) {
    std::fputs(not_positive_message, stderr);
  }
}

// Asks one question into the variable; the specification is checked
// against the variable's type at compile time.
template <const Question& question, typename Variable>
console_io::Answer ask(Variable& variable) {
  return console_io::vin(question.text, variable, question.spec, question.default_value, question.units);
}

template <const Units& units>
int run_in() {
  std::int16_t wire_type_answer = 0;
  double wire_diameter = 0;
  double inside_diameter = 0;

  screen::scrset();
  std::puts(banner);
  const console_io::Answer wire_type_taken = ask<wire_type_question>(wire_type_answer);
  const WireType wire_type = wire_type_of(wire_type_answer);
  const console_io::Answer wire_diameter_taken = ask<units.wire_diameter>(wire_diameter);
  const console_io::Answer inside_diameter_taken = ask<units.inside_diameter>(inside_diameter);
  // Said before anything of the result, which they explain.
  note_answers({wire_type_question, wire_type_taken, static_cast<double>(wire_type_answer)},
               {units.wire_diameter, wire_diameter_taken, wire_diameter},
               {units.inside_diameter, inside_diameter_taken, inside_diameter});

  const Calculation result = calculate(wire_type, wire_diameter, inside_diameter);
  if (!std::isfinite(result.mandrel_diameter)) {
    report_no_result(wire_diameter);
    output_delivered();
    return EXIT_FAILURE;
  }
  const PrintedDiameter shown = printed(result.mandrel_diameter);
  // Written piece by piece: the unit's symbol is data, not a format.
  std::fputs(result_text, stdout);
  std::fputs(shown.text, stdout);
  std::fputc(' ', stdout);
  std::fputs(units.symbol, stdout);
  std::fputc('\n', stdout);
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  warn_about(result, shown);
  return notes_delivered() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

bool output_delivered() {
  if (std::fflush(stdout) != 0) {
    std::fprintf(stderr, "mandrel: cannot write standard output: %s\n", std::strerror(errno));
    return false;
  }
  if (std::ferror(stdout) != 0) {
    std::fputs("mandrel: cannot write standard output\n", stderr);
    return false;
  }
  return true;
}

bool notes_delivered() { return std::fflush(stderr) == 0 && std::ferror(stderr) == 0; }

int run_dialogue(const Units& units) { return &units == &millimetres ? run_in<millimetres>() : run_in<inches>(); }

int run_dialogue() { return run_dialogue(inches); }

}  // namespace mandrel
