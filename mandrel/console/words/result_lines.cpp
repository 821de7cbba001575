/*
 * Turns results into lines on standard output, chooses the words for what they are worth, and
 * settles the exit status. Numbers pass through fixed-size text structs returned by value, so
 * nothing has to be freed. A result and a report of none both read session.answered for their
 * empty line and then clear it. A lost output is remembered in file-wide variables: output_failed
 * notes a cause, output_delivered tells the loss once, and finished makes it a failing status.
 */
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

// True when the leading run of these characters is the whole text, so an empty text counts as zero
// too, while "1e-12" fails at its first character.
bool shows_zero(const char* text) { return std::strspn(text, "-0.,") == std::strlen(text); }

ShownValue shown(double value) {
  ShownValue text{};
  if (console_io::vpr_into(text.text, sizeof text.text, &value, "lf") == 0) {
    std::snprintf(text.text, sizeof text.text, "%.10g", value);
  }
  // A true 0 may show as zeros; another value that does so would mislead, and gets its full text
  // instead.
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
    // A piece that does not fit is left out whole. The line has 496 bytes and the number takes at
    // most 399, which leaves at least 97 for the rest.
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
  // Standard output has its own buffer: without this flush the message could appear before the
  // empty line, or before results written earlier.
  std::fflush(stdout);
  say(message);
}

namespace {

struct ShownIndex {
  char text[32];
};

// Adds digits until the text itself reads as off the chart. 4.9996 gives "5" at three and four
// digits, which is on the chart, and "4.9996" at five, where the loop stops.
ShownIndex shown_index(double spring_index) {
  ShownIndex shown{};
  constexpr int most_digits = 17;  // every double reads back from 17
  for (int digits = index_digits; digits <= most_digits; ++digits) {
    const int length = std::snprintf(shown.text, sizeof shown.text, "%.*g", digits, spring_index);
    // A text too long for its place in the message gives way to words, chosen by the side of the
    // chart the index lies on.
    if (length > index_characters) {
      std::snprintf(shown.text, sizeof shown.text, "%s",
                    spring_index > chart_highest_index ? above_the_chart : below_the_chart);
      break;
    }
    // The text is read back, rather than the index tested, because the rounding is what could put
    // it on the chart.
    if (!on_the_chart(std::strtod(shown.text, nullptr))) {
      break;
    }
  }
  return shown;
}

}  // namespace

void say_off_the_chart(double spring_index) { say_formatted(outside_chart_format, shown_index(spring_index).text); }

void say_extrapolated(const Springback& springback) {
  const Material& material = *springback.material;
  char range[96];
  // The range runs from the first band's lower end to the last band's upper end, which relies on
  // the bands standing in rising order of wire.
  std::snprintf(range, sizeof range, "%s%g to %g %s", extrapolated_middle, material.bands[0].wire_from,
                material.bands[material.band_count - 1].wire_to, wire_symbol(material));
  say_around_quoted(extrapolated_start, material.name, range, 8);
}

void say_before_result(const Reasons& notes, const Springback& springback) {
  if (notes.has(Reason::strength_extrapolated)) {
    say_extrapolated(springback);
  }
}

// Reasons without words of their own share the out of range message. With no default, a compiler
// that warns of unhandled enumerators will point out a reason added later.
const char* message_of(Reason reason) {
  switch (reason) {
    case Reason::zero_wire:
      return zero_wire_message;
    case Reason::model_needs_positive:
      return model_needs_positive_message;
    case Reason::zero_wire_winds_nothing:
      return zero_wire_winds_nothing_message;
    case Reason::spring_beyond_range:
      return spring_out_of_range;
    case Reason::mandrel_too_large:
      return mandrel_too_large_message;
    case Reason::only_flexes:
      return only_flexes_message;
    case Reason::model_needs_a_coil:
      return model_needs_a_coil_message;
    case Reason::winds_no_spring:
      return winds_no_spring_message;
    case Reason::not_positive:
      return not_positive_message;
    case Reason::stock_beyond_count:
      return stock_beyond_count_message;
    case Reason::trial_not_larger:
      return trial_not_larger_message;
    case Reason::trial_ratio_off:
      return trial_ratio_off_message;
    case Reason::trial_far_off:
      return trial_far_off_message;
    case Reason::none:
    case Reason::beyond_range:
    case Reason::trial_beyond_range:
    case Reason::off_the_chart:
    case Reason::strength_extrapolated:
      break;
  }
  return out_of_range_message;
}

void say_result_notes(const Reasons& notes, double spring_index) {
  if (notes.has(Reason::off_the_chart)) {
    say_off_the_chart(spring_index);
  }
  if (notes.has(Reason::not_positive)) {
    say(not_positive_message);
  }
}

namespace {

// The ends arrive by strength, not by size, so they are put in order here: 0.182 and 0.178 print
// as 0.178 to 0.182.
void write_range(const Session& session, double low, double high) {
  const PrintedDiameter from = printed(low < high ? low : high);
  const PrintedDiameter to = printed(low < high ? high : low);
  std::printf("%s%s to %s %s\n", range_start, from.text, to.text, session.units.symbol);
}

}  // namespace

void write_strength_range(const Session& session, const StrengthRange& range) {
  write_range(session, range.stronger, range.weaker);
}

void write_spring_range(const Session& session, const StrengthRange& range) {
  // One end without a coil is enough to replace the whole range by words, since there are no
  // longer two diameters to print.
  if (!range.stronger_coils || !range.weaker_coils) {
    std::fputs(no_coil_above, stdout);
    return;
  }
  write_range(session, range.stronger, range.weaker);
}

namespace {

// Whether the loss of standard output has been told: a run tells it once,
// however many of its steps find it.
bool output_loss_told = false;
// 0 means that no cause is known. Once set, the first cause stays.
int output_loss_cause = 0;

}  // namespace

void output_failed(int cause) {
  if (output_loss_cause == 0) {
    output_loss_cause = cause;
  }
}

bool output_delivered() {
  const bool flushed = std::fflush(stdout) == 0;
  // errno is read straight after the failed flush, before another library call can change it. If
  // the flush worked, only a cause noted earlier is left to tell.
  const int cause = flushed ? output_loss_cause : errno;
  // A good flush is not proof enough: the stream's error mark stays set after an earlier write
  // failed, and that text is gone.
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

// Output is checked first because its loss is told on standard error, and the check of that stream
// then covers the notes alone.
int finished(int status) {
  if (!output_delivered()) {
    return EXIT_FAILURE;
  }
  return notes_delivered() ? status : EXIT_FAILURE;
}

}  // namespace mandrel
