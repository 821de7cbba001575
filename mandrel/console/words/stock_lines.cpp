/*
 * Turns counted stock sizes into the words and lines a shop reads. A size travels as a count of
 * parts of the unit, 1/64 or 1/10 for example, and becomes a length only when divided by
 * stock_parts. The listing takes sizes and windings already worked out, and writes up to two lines
 * on standard output through the same naming that other callers get from stock_name.
 */
#include "words/stock_lines.hpp"

#include <cstdio>

#include "engine/stock_sizes.hpp"
#include "words/note_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

// Whole and sixty-fourths reduced: "11/64", "3/16", "1 1/8", "2".
void write_fraction(char (&text)[48], double parts) {
  // For 72 parts the whole is 1 and the rest, 8/64, reduces to 1/8, giving "1 1/8"; a numerator of
  // 0 leaves the whole number alone, so 0 parts reads "0".
  const Fraction fraction = fraction_of_sixty_fourths(parts);
  if (fraction.numerator == 0) {
    std::snprintf(text, sizeof text, "%.0f", fraction.whole);
  } else if (fraction.whole == 0) {
    std::snprintf(text, sizeof text, "%d/%d", fraction.numerator, fraction.denominator);
  } else {
    std::snprintf(text, sizeof text, "%.0f %d/%d", fraction.whole, fraction.numerator, fraction.denominator);
  }
}

void write_stock_size(const char* which, double parts, const Units& units, const Spring& spring, const Wound& wound) {
  // 11 parts of 64 make 0.171875, shown as 0.172 beside the fraction; a decimal name already is
  // the length, so it gets no bracket.
  const double size = parts / units.stock_parts;
  std::fputs("Stock mandrel", stdout);
  std::fputs(which, stdout);
  std::fputs(": ", stdout);
  std::fputs(stock_name(units, parts).text, stdout);
  if (units.stock_as_fractions) {
    std::printf(" (%.3f %s)", size, units.symbol);
  }
  if (!wound.found) {
    std::fputs(" winds no spring\n", stdout);
    return;
  }
  // Indexed by SpringDiameter, so the order must stay inside, outside, mean; the inside diameter
  // goes unnamed.
  static constexpr char diameter_words[spring_diameters][10] = {"", " outside", " mean"};
  std::printf(" winds %.3f %s%s\n", wound.value, units.symbol, diameter_words[static_cast<int>(spring.diameter)]);
}

}  // namespace

StockName stock_name(const Units& units, double parts) {
  StockName name{};
  if (units.stock_as_fractions) {
    char fraction[48];
    write_fraction(fraction, parts);
    // Cutting the fraction at 40 characters keeps room in the 48 for the blank, the symbol and the
    // terminator.
    std::snprintf(name.text, sizeof name.text, "%.40s %s", fraction, units.symbol);
  } else {
    std::snprintf(name.text, sizeof name.text, "%.1f %s", parts / units.stock_parts, units.symbol);
  }
  return name;
}

bool inch_fraction(double length, char (&text)[48]) {
  if (!is_inch_fraction(length)) {
    return false;
  }
  // A length of 1.375 in is 88 sixty-fourths, written "1 3/8"; on a false return text is left
  // untouched.
  write_fraction(text, length * sixty_fourths);
  return true;
}

void write_stock_sizes(const Session& session, const Spring& spring, const StockSizes& stock) {
  const Units& units = session.units;
  if (stock.around.beyond_count) {
    say(stock_beyond_count_message);
  }
  if (!stock.around.listed) {
    return;
  }
  // A size below may not exist, while a listed result has one above.
  if (stock.around.has_below) {
    write_stock_size(" below", stock.around.below, units, spring, stock.below);
  }
  write_stock_size(" above", stock.around.above, units, spring, stock.above);
}

}  // namespace mandrel
