/*
 * Prints to standard output the working behind a result: each formula with its numbers put in, for
 * a mandrel, a spring, a trial correction, a table and a spring's rate and stresses. The values
 * come already calculated in the outcome structs; little more than a sum or a ratio is worked out
 * here. Text goes through write_folded_lines, which gathers it in one shared buffer and hands each
 * finished line to write_folded. A null material pointer in a Springback selects the straight
 * ratio line of a wire type, and a set one the strain model with its beta and f(beta).
 */
#include "words/explanation.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/springback_model.hpp"
#include "text/quoted_text.hpp"
#include "words/result_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

// The working is written a line at a time, each folded at a blank to fit
// line_columns, what is left set in by four blanks on the lines after it:
// a material's name or a long number can make a line wider.
constexpr int fold_indent = 4;
// Holds the line still being built between calls, so one line can be put together by several
// calls. Text without its newline stays here unprinted, so every explanation has to end with one,
// or its last words would turn up in front of the next.
char working_text[1024];
// Bytes in use at the front of working_text, at most 1023. The count marks the end of the text,
// not a terminator: the move at the end of write_folded_lines does not carry one along.
std::size_t working_length = 0;

// Counts characters, not bytes: a UTF-8 continuation byte (binary 10xxxxxx) adds nothing, so a
// two-byte letter takes one column.
int columns_of(const char* text, std::size_t length) {
  int columns = 0;
  for (std::size_t i = 0; i < length; ++i) {
    columns += (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 ? 0 : 1;  // a UTF-8 lead byte or ASCII
  }
  return columns;
}

// Takes a line without its newline and adds one at the end. The line need not be terminated, hence
// the length and fwrite.
void write_folded(const char* line, std::size_t length) {
  int room = line_columns;
  while (columns_of(line, length) > room) {
    std::size_t cut = 0;
    // Finds the last blank that has at most room columns before it. The blank itself may stand one
    // column past the edge, as it is dropped: with a room of 10, "abcdefghij klm" is cut at 10 and
    // prints ten full columns.
    for (std::size_t i = 0; i < length && columns_of(line, i) <= room; ++i) {
      cut = line[i] == ' ' ? i : cut;
    }
    // A blank at the very start also gives 0 and is not folded at, since that would print an empty
    // piece.
    if (cut == 0) {
      break;  // no blank to fold at: the line stays whole
    }
    std::fwrite(line, 1, cut, stdout);
    std::printf("\n%*s", fold_indent, "");
    // Steps over the blank as well, which the line break and the indent replace.
    line += cut + 1;
    length -= cut + 1;
    // Later pieces lose the columns that the indent takes.
    room = line_columns - fold_indent;
  }
  std::fwrite(line, 1, length, stdout);
  std::fputc('\n', stdout);
}

}  // namespace

// Adds to the text as printf would write it; each whole line is written.
void write_folded_lines(const char* format, ...) {  // NOLINT(cert-dcl50-cpp)
  std::va_list arguments;
  va_start(arguments, format);
  // Appends after the unfinished text. The return value is the length the whole text would have
  // had, which can be more than was stored.
  const int added =
      std::vsnprintf(working_text + working_length, sizeof working_text - working_length, format, arguments);
  va_end(arguments);
  // A negative return means a formatting error. It must not reach the cast below, where it would
  // become a huge size.
  if (added > 0) {
    // Counts just the bytes that were stored: with 1000 in use and 50 more to add, 23 fit before
    // the terminator and the length becomes 1023.
    working_length += std::min(static_cast<std::size_t>(added), sizeof working_text - 1 - working_length);
  }
  char* start = working_text;
  // The search is bounded by the bytes in use past start, so it cannot run into leftovers of
  // earlier, longer text.
  while (char* end = static_cast<char*>(
             std::memchr(start, '\n', working_length - static_cast<std::size_t>(start - working_text)))) {
    write_folded(start, static_cast<std::size_t>(end - start));
    start = end + 1;
  }
  // What follows the last newline is kept for the next call: after "a\nbc" start is at 2, the
  // length drops from 4 to 2 and "bc" moves to the front. The two ranges can overlap, so memmove
  // is needed.
  working_length -= static_cast<std::size_t>(start - working_text);
  std::memmove(working_text, start, working_length);
}

namespace {

void write_length(const char* label, double value, const char* symbol) {
  write_folded_lines("%s = %s %s\n", label, shown(value).text, symbol);
}

// "intercept - |slope| x index", the line as a reader writes it.
void write_line_terms(const RatioLine& line) {
  // The sign is written apart from the size, so a slope of -0.012436 reads "- 0.012436" and not "+
  // -0.012436". No newline is written; the caller ends the line.
  const bool falls = line.slope < 0;
  write_folded_lines("%s %c %s x index", shown(line.intercept).text, falls ? '-' : '+',
                     shown(falls ? -line.slope : line.slope).text);
}

// Three calls build one line, which is printed when the newline arrives. The wire type's number is
// the index into wire_names, so the two must keep the same order.
void write_ratio_line(WireType wire_type, const RatioLine& line) {
  write_folded_lines("Ratio line of %s: ", wire_names[static_cast<int>(wire_type)]);
  write_line_terms(line);
  write_folded_lines("\n");
}

// "Ratio = 0.980364 - 0.012436 x 6.075 = 0.9048153": the line at the index.
void write_ratio(const char* label, const RatioLine& line, double spring_index, double ratio) {
  // The ratio is printed as given, not worked out from the line, so the caller must pass the one
  // that belongs to this line and index.
  const bool falls = line.slope < 0;
  write_folded_lines("%s = %s %c %s x %s = %s\n", label, shown(line.intercept).text, falls ? '-' : '+',
                     shown(falls ? -line.slope : line.slope).text, shown(spring_index).text, shown(ratio).text);
}

// A text from a shop's file, shown safely.
void write_material_name(const Material& material) {
  // quote_text needs 4 * room + 4 bytes, and the room asked for here is 12 columns less than a
  // line, to leave space for "Material = ". A standard after the name can still make the line too
  // wide, and it is then folded.
  char name[4 * line_columns + 4];
  quote_text(material.name, line_columns - 12, name);
  write_folded_lines("Material = %s%s%s\n", name, material.standard[0] == '\0' ? "" : ", ", material.standard);
}

// Without a material the wire is named by its type; with one, wire_type is not looked at.
void write_wire(const Spring& spring, const char* symbol) {
  if (spring.springback.material != nullptr) {
    write_material_name(*spring.springback.material);
  } else {
    write_folded_lines("Wire type = %d, %s\n", static_cast<int>(spring.springback.wire_type),
                       wire_names[static_cast<int>(spring.springback.wire_type)]);
  }
  write_length("Wire diameter", spring.wire_diameter, symbol);
}

// A wire near a band edge: the two bands' strengths and moduli, and the
// share of each.
void write_joined_bands(const Material& material, const MaterialWire& wire) {
  // Needs wire.joined to be set. wire.band is the band below the edge, wire.joined the one above,
  // and wire.weight the share t of the upper one.
  const char* unit = strength_symbol(material);
  write_folded_lines("Bands joined at %s %s: the band above weighs t = %s\n", shown(wire.band->wire_to).text,
                     wire_symbol(material), shown(wire.weight).text);
  // Both arrays run in the same order, below then above, so that each strength gets its own label.
  const MaterialBand* bands[2] = {wire.band, wire.joined};
  const char* sides[2] = {"below", "above"};
  for (int i = 0; i < 2; ++i) {
    // Each band's strength is taken at the wire's own diameter, even though that lies beyond the
    // edge of one of them.
    write_folded_lines("S %s = A / d^m = %s / %s^%s = %s %s\n", sides[i], shown(bands[i]->tensile_a).text,
                       shown(wire.diameter).text, shown(bands[i]->tensile_m).text,
                       shown(band_strength(*bands[i], wire.diameter)).text, unit);
  }
  // With t = 0.25, 280 below and 272 above give 0.75 x 280 + 0.25 x 272 = 278. The modulus is
  // shared out in the same way.
  write_folded_lines("Tensile strength S = (1 - t) S below + t S above = %s %s\n", shown(wire.strength).text, unit);
  write_folded_lines("Young's modulus E = (1 - t) x %s + t x %s = %s %s\n", shown(wire.band->modulus).text,
                     shown(wire.joined->modulus).text, shown(wire.modulus).text, modulus_symbol(material));
}

// The material's wire: its strength at this diameter, the modulus and the
// strain the model takes.
void write_strain(const Springback& springback, const char* symbol) {
  // The material must not be null; the callers check this or take a material's springback.
  const Material& material = *springback.material;
  const MaterialWire& wire = springback.wire;
  // The strength formula uses the diameter in the table's unit. When the session works in another
  // one, the converted value is shown first, so that the numbers below can be followed.
  if (std::strcmp(symbol, wire_symbol(material)) != 0) {
    write_length("Wire diameter in the table's unit", wire.diameter, wire_symbol(material));
  }
  if (wire.joined != nullptr) {
    write_joined_bands(material, wire);
  } else {
    write_folded_lines("Tensile strength S = A / d^m = %s / %s^%s = %s %s%s\n", shown(wire.band->tensile_a).text,
                       shown(wire.diameter).text, shown(wire.band->tensile_m).text, shown(wire.strength).text,
                       strength_symbol(material), wire.extrapolated ? ", extrapolated" : "");
    write_folded_lines("Young's modulus E = %s %s\n", shown(wire.modulus).text, modulus_symbol(material));
  }
  // A factor of exactly 1 changes nothing, so the term is left out of the formula.
  if (springback.factor != 1) {
    // The 1000 brings the units together: strength is in kpsi and E in Mpsi, or in MPa and GPa. A
    // strength of 300 kpsi over an E of 30 Mpsi is 300 / 30000 = 0.01.
    write_folded_lines("Strain s = springback x k x S / (1000 E) = %s x %s x %s / (1000 x %s) = %s\n",
                       shown(springback.factor).text, shown(flow_stress_factor).text, shown(wire.strength).text,
                       shown(wire.modulus).text, shown(springback.strain).text);
  } else {
    write_folded_lines("Strain s = k x S / (1000 E) = %s x %s / (1000 x %s) = %s\n", shown(flow_stress_factor).text,
                       shown(wire.strength).text, shown(wire.modulus).text, shown(springback.strain).text);
  }
}

// s is the strain from write_strain, and beta and f(beta) are written by write_beta.
constexpr const char* model_formula =
    "The coil Dw springs back to D: 1/D = 1/Dw - K f(beta) s / wire, K = 16 / (3 pi)\n";

// The model's beta and f(beta) for a coil.
void write_beta(const ModelWorking& working) {
  // For example, s = 0.01, Dw = 0.5 and a wire of 0.05 give beta = 0.1.
  write_folded_lines("beta = s x Dw / wire = %s\n", shown(working.beta).text);
  write_folded_lines("f(beta) = %s\n", shown(working.moment_fraction).text);
}

// The coil the model found, after its beta and f(beta).
void write_coil(const ModelWorking& working, const char* symbol) {
  write_beta(working);
  write_length("Dw", working.coil_diameter, symbol);
}

// Both tables are indexed by SpringDiameter's value, so their order must match its enumerators. An
// empty text in mean_from tells the callers that there is no conversion to show.
constexpr char diameter_names[spring_diameters][20] = {"Inside diameter", "Outside diameter", "Mean diameter"};
constexpr char mean_from[spring_diameters][32] = {"Mean diameter = inside + wire", "Mean diameter = outside - wire",
                                                  ""};  // a mean diameter is given

}  // namespace

// Goes from the spring wanted to the mandrel: what was given, the mean diameter and index, then
// the ratio line or the model.
void explain_mandrel(const Session& session, const MandrelOutcome& outcome) {
  const Spring& spring = outcome.spring;
  const Calculation& result = outcome.result;
  const char* symbol = session.units.symbol;
  const int diameter = static_cast<int>(spring.diameter);
  write_wire(spring, symbol);
  write_length(diameter_names[diameter], spring.value, symbol);
  if (mean_from[diameter][0] != '\0') {
    write_length(mean_from[diameter], result.mean_diameter, symbol);
  }
  write_folded_lines("Spring index = mean / wire = %s\n", shown(result.spring_index).text);
  const Springback& springback = spring.springback;
  if (springback.material == nullptr) {
    write_ratio_line(springback.wire_type, springback.line);
    write_ratio("Ratio", springback.line, result.spring_index, result.diameter_ratio);
    write_length("Mandrel diameter = ratio x mean - wire", result.mandrel_diameter, symbol);
    return;
  }
  write_strain(springback, symbol);
  write_folded_lines("%s", model_formula);
  write_coil(outcome.working, symbol);
  write_length("Mandrel diameter = Dw - wire", result.mandrel_diameter, symbol);
  // The chart's diameter is meant to be read only when this flag is set. It is reached for a
  // material alone, as the ratio line returned above.
  if (outcome.has_chart_mandrel) {
    char label[64];
    std::snprintf(label, sizeof label, "Chart's mandrel diameter for %s",
                  wire_names[static_cast<int>(springback.material->chart_wire)]);
    write_length(label, outcome.chart_mandrel_diameter, symbol);
  }
}

// Goes the other way, from a mandrel to the spring it winds. The model needs no search for Dw
// here, as it is simply mandrel + wire.
void explain_spring(const Session& session, const WindingOutcome& outcome) {
  const Spring& spring = outcome.spring;
  const double mandrel_diameter = outcome.mandrel_diameter;
  const Winding& winding = outcome.winding;
  const char* symbol = session.units.symbol;
  const Springback& springback = spring.springback;
  const RatioLine line = springback.line;
  write_wire(spring, symbol);
  write_length("Mandrel diameter", mandrel_diameter, symbol);
  if (springback.material != nullptr) {
    write_strain(springback, symbol);
    write_folded_lines("%s", model_formula);
    write_length("Dw = mandrel + wire", mandrel_diameter + spring.wire_diameter, symbol);
    write_beta(outcome.working);
    // This is the model's formula multiplied by Dw: Dw / D = 1 - K beta f(beta), since beta = s x
    // Dw / wire.
    write_length("Mean diameter D = Dw / (1 - K beta f(beta))", winding.mean_diameter, symbol);
    write_folded_lines("Spring index = mean / wire = %s\n", shown(winding.spring_index).text);
    write_length("Inside diameter = mean - wire", winding.inside_diameter, symbol);
    // The inside diameter has just been written, so the spring's own is added only when it is
    // another one.
    if (spring.diameter != SpringDiameter::inside) {
      write_length(diameter_names[static_cast<int>(spring.diameter)], spring.value, symbol);
    }
    return;
  }
  write_ratio_line(springback.wire_type, line);
  // Follows from ratio x D = mandrel + wire, with intercept + slope x D / wire put in for the
  // ratio.
  write_folded_lines("%s", "Mean diameter D solves (slope / wire) D^2 + intercept D - (mandrel + wire) = 0\n");
  write_folded_lines("Discriminant = intercept^2 + 4 (slope / wire) (mandrel + wire) = %s\n",
                     shown(winding.discriminant).text);
  // Written with the root in the divisor, the formula also holds for a slope of 0, where it comes
  // down to (mandrel + wire) / intercept.
  write_length("Mean diameter = 2 (mandrel + wire) / (intercept + sqrt(discriminant))", winding.mean_diameter, symbol);
  write_folded_lines("Spring index = mean / wire = %s\n", shown(winding.spring_index).text);
  // The ratio is worked back from the mean diameter found, so the printed line also checks the
  // root against the ratio line.
  write_ratio("Ratio", line, winding.spring_index, (mandrel_diameter + spring.wire_diameter) / winding.mean_diameter);
  write_length("Inside diameter = mean - wire", winding.inside_diameter, symbol);
  if (spring.diameter != SpringDiameter::inside) {
    write_length(diameter_names[static_cast<int>(spring.diameter)], spring.value, symbol);
  }
}

// Shows how a measured trial coil corrects the springback. trial.springback holds the corrected
// values, while spring.springback is not used here.
void explain_trial(const Session& session, const MandrelOutcome& outcome) {
  const Spring& spring = outcome.spring;
  const TrialCorrection& trial = outcome.trial;
  const char* symbol = session.units.symbol;
  write_length("Trial mandrel diameter", trial.trial_mandrel_diameter, symbol);
  write_length("Measured mean diameter", trial.measured_mean_diameter, symbol);
  const double measured_index = trial.measured_mean_diameter / spring.wire_diameter;
  write_folded_lines("Measured index = mean / wire = %s\n", shown(measured_index).text);
  if (trial.springback.material != nullptr) {
    const double coil = trial.trial_mandrel_diameter + spring.wire_diameter;
    write_length("Trial's Dw = trial + wire", coil, symbol);
    write_folded_lines("%s", "This coil's s solves 1 - Dw / D = K beta f(beta), beta = s x Dw / wire\n");
    write_folded_lines("This coil's s = %s\n", shown(trial.springback.strain).text);
    // The same factor appears in write_strain's formula, where it multiplies the table's strain.
    write_folded_lines("Springback factor = s / table's s = %s\n", shown(trial.springback.factor).text);
    write_coil(trial.working, symbol);
    write_length("Corrected mandrel diameter = Dw - wire", trial.corrected.mandrel_diameter, symbol);
    return;
  }
  write_folded_lines("Measured ratio = (trial + wire) / mean = %s\n",
                     shown((trial.trial_mandrel_diameter + spring.wire_diameter) / trial.measured_mean_diameter).text);
  const RatioLine& line = trial.springback.line;
  // The intercept is kept and the slope turned until the line passes through the measured point:
  // an intercept of 0.98 and a ratio of 0.90 at index 8 give (0.90 - 0.98) / 8 = -0.01.
  write_folded_lines("Trial's slope = (measured ratio - intercept) / measured index = %s\n", shown(line.slope).text);
  write_folded_lines("%s", "Trial's line: ");
  write_line_terms(line);
  write_folded_lines("\n");
  write_ratio("Corrected ratio", line, trial.corrected.spring_index, trial.corrected.diameter_ratio);
  write_length("Corrected mandrel diameter = ratio x mean - wire", trial.corrected.mandrel_diameter, symbol);
}

// A null springback means no material, and the lines of both wire types are written. One that is
// not null must have its material set.
void explain_table(const Session& session, const Springback* springback, SpringDiameter diameter) {
  if (springback == nullptr) {
    for (const WireType wire_type : {WireType::music_wire, WireType::phosphor_bronze}) {
      write_ratio_line(wire_type, ratio_line(wire_type));
    }
  } else {
    write_material_name(*springback->material);
    write_strain(*springback, session.units.symbol);
  }
  const int shown_diameter = static_cast<int>(diameter);
  if (mean_from[shown_diameter][0] != '\0') {
    write_folded_lines("%s\n", mean_from[shown_diameter]);
  }
  if (springback == nullptr) {
    write_folded_lines("%s", "Spring index = mean / wire\nMandrel diameter = ratio x mean - wire\n");
    return;
  }
  write_folded_lines("%s", "Spring index = mean / wire\n");
  write_folded_lines("%s", model_formula);
  // Passed as an argument because of its percent sign: as a format, "% s" would be read as a
  // conversion.
  write_folded_lines("%s", "Mandrel diameter = Dw - wire; 5 % stronger and weaker: s 5 % above and below\n");
}

namespace {

// The ends' formulas, as the working writes them.
struct EndsFormulas {
  // These are texts only; the numbers beside them come from SpringNumbers, so a change to the
  // engine's formulas has to be repeated here.
  const char* name;
  const char* total;
  const char* solid;
  const char* pitch;
};

// With 10 active coils, closed ends give Nt = 12 and a solid height of 13 d, and closed and ground
// ends 12 d. The latter are returned after the switch, so every path returns a value.
EndsFormulas ends_formulas(SpringEnds ends) {
  switch (ends) {
    case SpringEnds::closed:
      return {"closed", "Na + 2", "d (Nt + 1)", "(L0 - 3d) / Na"};
    case SpringEnds::plain_ground:
      return {"plain and ground", "Na + 1", "d Nt", "L0 / (Na + 1)"};
    case SpringEnds::plain:
      return {"plain", "Na", "d (Nt + 1)", "(L0 - d) / Na"};
    case SpringEnds::closed_ground:
      break;
  }
  return {"closed and ground", "Na + 2", "d Nt", "(L0 - 2d) / Na"};
}

}  // namespace

void explain_spring_numbers(const Session& session, const SpringShape& shape, const SpringWire& wire,
                            const SpringNumbers& numbers, double mandrel_diameter) {
  const bool metric = session.line.metric;
  const char* length = session.units.symbol;
  const char* force = session.units.force;
  // Moduli and stresses in psi, or in MPa.
  const char* stress = metric ? "MPa" : "psi";
  const EndsFormulas ends = ends_formulas(shape.ends);
  write_folded_lines("Shear modulus G = %s %s, Young's modulus E = %s %s\n", shown(wire.shear_modulus).text, stress,
                     shown(wire.modulus).text, stress);
  // In metric the units agree without a factor, as 1 MPa is 1 N/mm^2.
  write_folded_lines("Spring rate k = G d^4 / (8 D^3 Na) = %s x %s^4 / (8 x %s^3 x %s) = %s %s/%s\n",
                     shown(wire.shear_modulus).text, shown(shape.wire).text, shown(shape.mean).text,
                     shown(shape.active_coils).text, shown(numbers.rate).text, force, length);
  write_folded_lines("Ends %s: total coils Nt = %s = %s, solid height Ls = %s = %s %s\n", ends.name, ends.total,
                     shown(numbers.total_coils).text, ends.solid, shown(numbers.solid_height).text, length);
  write_folded_lines("Pitch p = %s = %s %s\n", ends.pitch, shown(numbers.pitch).text, length);
  // The same wire goes round a smaller coil while winding, so it takes more turns: 12 coils of
  // mean 0.55 on a 0.45 mandrel with 0.05 wire need 12 x 0.55 / 0.5 = 13.2.
  write_folded_lines("Turns to wind = Nt D / Dw = %s x %s / (%s + %s) = %s\n", shown(numbers.total_coils).text,
                     shown(shape.mean).text, shown(mandrel_diameter).text, shown(shape.wire).text,
                     shown(numbers.turns_to_wind).text);
  write_folded_lines("Wire length = pi D Nt = %s %s\n", shown(numbers.wire_length).text, length);
  // At C = 6 this is 26 / 21, about 1.238.
  write_folded_lines("Bergstrasser's K_B = (4C + 2) / (4C - 3) = %s, C = D / d = %s\n",
                     shown(numbers.bergstrasser).text, shown(numbers.spring_index).text);
  write_folded_lines("Force at solid F = k (L0 - Ls) = %s %s\n", shown(numbers.solid_force).text, force);
  // The last number is the stress as a share of the wire's tensile strength, so 1 means that the
  // two are equal.
  write_folded_lines("Stress at solid = K_B 8 F D / (pi d^3) = %s %s, over S(d) = %s %s: %s\n",
                     shown(numbers.solid_stress).text, stress, shown(wire.strength).text, stress,
                     shown(numbers.solid_share).text);
  // With E = 2.5 G the root is sqrt(3 / 4.5), about 0.816, and the limit about 5.13 D.
  write_folded_lines("Stable between flat plates below (pi D / 0.5) sqrt(2 (E - G) / (2G + E)) = %s %s\n",
                     shown(numbers.buckling_length).text, length);
}

}  // namespace mandrel
