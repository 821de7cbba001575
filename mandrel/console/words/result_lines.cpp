#include "words/result_lines.hpp"
#include "words/texts.hpp"

#include <console_io/console_io.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/quoted_text.hpp"
#include "words/note_lines.hpp"

namespace mandrel {

PrintedDiameter printed(double diameter) {
  PrintedDiameter shown{};
  console_io::fixed_into(shown.text, sizeof shown.text, diameter, diameter_decimals);
  return shown;
}

bool shows_zero(const char* text) { return std::strspn(text, "-0.,") == std::strlen(text); }

ShownValue shown(double value) {
  ShownValue text{};
  if (console_io::vpr_into(text.text, sizeof text.text, &value, "lf") == 0) {
    std::snprintf(text.text, sizeof text.text, "%.10g", value);
  }
  if (value != 0 && shows_zero(text.text)) {
    return in_full(value);
  }
  return text;
}

ShownValue in_full(double value) {
  ShownValue text{};
  console_io::shortest_into(text.text, sizeof text.text, value);
  return text;
}

PrintedDiameter write_result(Session& session, const char* label, double diameter) {
  const PrintedDiameter shown = printed(diameter);
  // The line is put together here and written at once; the unit's symbol
  // is data, never a format.
  char line[sizeof shown.text + 96];
  std::size_t length = 0;
  const auto append = [&](const char* text) {
    const std::size_t size = std::strlen(text);
    if (length + size < sizeof line) {
      std::memcpy(line + length, text, size);  // NOLINT(bugprone-not-null-terminated-result): written by its length
      length += size;
    }
  };
  if (session.answered) {
    append("\n");
  }
  session.answered = false;
  append(label);
  append(" = ");
  append(shown.text);
  append(" ");
  append(session.units.symbol);
  append("\n");
  std::fwrite(line, 1, length, stdout);
  return shown;
}

void report_no_result(Session& session, const char* message) {
  if (session.answered) {
    std::fputc('\n', stdout);
  }
  session.answered = false;
  std::fflush(stdout);
  say(message);
}

namespace {

struct ShownIndex {
  char text[32];
};

ShownIndex shown_index(double spring_index) {
  ShownIndex shown{};
  constexpr int most_digits = 17;  // every double reads back from 17
  for (int digits = index_digits; digits <= most_digits; ++digits) {
    const int length = std::snprintf(shown.text, sizeof shown.text, "%.*g", digits, spring_index);
    if (length > index_characters) {
      std::snprintf(shown.text, sizeof shown.text, "%s",
                    spring_index > chart_highest_index ? above_the_chart : below_the_chart);
      break;
    }
    if (!on_the_chart(std::strtod(shown.text, nullptr))) {
      break;
    }
  }
  return shown;
}

}  // namespace

void warn_if_off_the_chart(double spring_index, double rounding) {
  if (!on_the_chart(spring_index) &&
      !on_the_chart(spring_index * (spring_index < chart_lowest_index ? 1 + rounding : 1 - rounding))) {
    say_formatted(outside_chart_format, shown_index(spring_index).text);
  }
}

void note_if_extrapolated(const Springback& springback) {
  // A wire that is no wire gets no result, and its own words for it.
  if (springback.material == nullptr || !springback.wire.extrapolated || !(springback.wire.diameter > 0) ||
      !std::isfinite(springback.wire.diameter)) {
    return;
  }
  const Material& material = *springback.material;
  char range[96];
  std::snprintf(range, sizeof range, "%g to %g %s", material.bands[0].wire_from,
                material.bands[material.band_count - 1].wire_to, wire_symbol(material));
  const int around = static_cast<int>(std::strlen(note_start) + std::strlen(extrapolated_start) +
                                      std::strlen(extrapolated_middle) + std::strlen(range));
  char name[4 * line_columns + 4];
  quote_text(material.name, line_columns - around > 8 ? line_columns - around : 8, name);
  say_formatted("%s%s%s%s%s\n", note_start, extrapolated_start, name, extrapolated_middle, range);
}

namespace {

void write_range(const Session& session, double low, double high) {
  const PrintedDiameter from = printed(low < high ? low : high);
  const PrintedDiameter to = printed(low < high ? high : low);
  std::printf("%s%s to %s %s\n", range_start, from.text, to.text, session.units.symbol);
}

}  // namespace

void write_strength_range(const Session& session, const Spring& spring) {
  double ends[2];
  int i = 0;
  for (const double side : {1 + strength_either_side, 1 - strength_either_side}) {
    const Springback other = with_factor(spring.springback, spring.springback.factor * side);
    ends[i++] = mandrel_for(other, spring.wire_diameter, spring.diameter, spring.value).mandrel_diameter;
  }
  write_range(session, ends[0], ends[1]);
}

void write_spring_range(const Session& session, const Spring& spring, double mandrel_diameter) {
  double ends[2];
  int i = 0;
  for (const double side : {1 + strength_either_side, 1 - strength_either_side}) {
    const Springback other = with_factor(spring.springback, spring.springback.factor * side);
    const Winding winding = spring_on(other, spring.wire_diameter, mandrel_diameter);
    if (!winding.found) {
      std::fputs(no_coil_above, stdout);
      return;
    }
    ends[i++] = winding.inside_diameter + wire_diameters_above_inside(spring.diameter) * spring.wire_diameter;
  }
  write_range(session, ends[0], ends[1]);
}

void warn_if_not_positive(double mandrel_diameter) {
  if (!shows_positive(mandrel_diameter)) {
    say(not_positive_message);
  }
}

namespace {

// Whether the loss of standard output has been told: a run tells it once,
// however many of its steps find it.
bool output_loss_told = false;
int output_loss_cause = 0;

}  // namespace

void output_failed(int cause) {
  if (output_loss_cause == 0) {
    output_loss_cause = cause;
  }
}

bool output_delivered() {
  const bool flushed = std::fflush(stdout) == 0;
  const int cause = flushed ? output_loss_cause : errno;
  if (flushed && std::ferror(stdout) == 0) {
    return true;
  }
  if (!output_loss_told) {
    output_loss_told = true;
    if (cause == 0) {
      std::fputs("mandrel: cannot write standard output\n", stderr);
    } else {
      std::fprintf(stderr, "mandrel: cannot write standard output: %s\n", std::strerror(cause));
    }
  }
  return false;
}

bool notes_delivered() { return std::fflush(stderr) == 0 && std::ferror(stderr) == 0; }

int finished(int status) {
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  return notes_delivered() ? status : EXIT_FAILURE;
}

}  // namespace mandrel
