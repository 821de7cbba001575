/*
 * Prints a finished calculation as labelled lines on standard output, in the order a reader would
 * work it by hand. The explain functions take results already computed and mostly print them as
 * they stand, working out only a few ratios and indexes themselves. Small writers below them keep
 * the form of lengths and ratio lines the same throughout. The wording describes the chart's ratio
 * line, so the values passed in must come from that method for the sums to agree.
 */
#include "explanation.hpp"

#include <cstdio>

#include "constants.hpp"
#include "result_lines.hpp"

namespace mandrel {

namespace {

// The text from shown is used within the same printf call, while the temporary that shown returns
// still exists; a pointer to it kept for a later statement could dangle.
void write_length(const char* label, double value, const char* symbol) {
  std::printf("%s = %s %s\n", label, shown(value).text, symbol);
}

// "intercept - |slope| x index", the line as a reader writes it.
void write_line_terms(const RatioLine& line) {
  // The sign is printed as the operator and the slope without it, so a slope of -0.01 reads "-
  // 0.01 x index" and not "+ -0.01 x index".
  const bool falls = line.slope < 0;
  std::printf("%s %c %s x index", shown(line.intercept).text, falls ? '-' : '+',
              shown(falls ? -line.slope : line.slope).text);
}

void write_ratio_line(WireType wire_type, const RatioLine& line) {
  std::printf("Ratio line of %s: ", wire_names[static_cast<int>(wire_type)]);
  write_line_terms(line);
  std::fputc('\n', stdout);
}

// "Ratio = 0.980364 - 0.012436 x 6.075 = 0.9048153": the line at the index.
void write_ratio(const char* label, const RatioLine& line, double spring_index, double ratio) {
  // The ratio is passed in and not worked out from the line, so the printed sum also checks the
  // caller's value.
  const bool falls = line.slope < 0;
  std::printf("%s = %s %c %s x %s = %s\n", label, shown(line.intercept).text, falls ? '-' : '+',
              shown(falls ? -line.slope : line.slope).text, shown(spring_index).text, shown(ratio).text);
}

void write_wire(const Spring& spring, const char* symbol) {
  std::printf("Wire type = %d, %s\n", static_cast<int>(spring.wire_type),
              wire_names[static_cast<int>(spring.wire_type)]);
  write_length("Wire diameter", spring.wire_diameter, symbol);
}

// Both arrays are indexed by the numeric value of SpringDiameter, so their order must follow that
// enum's.
constexpr const char* diameter_names[spring_diameters] = {"Inside diameter", "Outside diameter", "Mean diameter"};
// The null entry marks the mean diameter, which needs no conversion; callers must test for it
// before printing.
constexpr const char* mean_from[spring_diameters] = {"Mean diameter = inside + wire", "Mean diameter = outside - wire",
                                                     nullptr};

}  // namespace

void explain_mandrel(const Session& session, const Spring& spring, const Calculation& result) {
  const char* symbol = session.units.symbol;
  const int diameter = static_cast<int>(spring.diameter);
  write_wire(spring, symbol);
  write_length(diameter_names[diameter], spring.value, symbol);
  // A spring named by its mean diameter already has that value on the line above, so the
  // conversion line is left out.
  if (mean_from[diameter] != nullptr) {
    write_length(mean_from[diameter], result.mean_diameter, symbol);
  }
  std::printf("Spring index = mean / wire = %s\n", shown(result.spring_index).text);
  write_ratio_line(spring.wire_type, ratio_line(spring.wire_type));
  write_ratio("Ratio", ratio_line(spring.wire_type), result.spring_index, result.diameter_ratio);
  write_length("Mandrel diameter = ratio x mean - wire", result.mandrel_diameter, symbol);
}

// Traced with intercept 1, slope -0.01, wire 1 and mandrel 8: the discriminant is 1 - 0.04 x 9 =
// 0.64, the mean diameter 18 / (1 + 0.8) = 10, the index 10, the ratio 0.9 and the inside diameter
// 9.
void explain_spring(const Session& session, const Spring& spring, double mandrel_diameter, const Winding& winding) {
  const char* symbol = session.units.symbol;
  const RatioLine line = ratio_line(spring.wire_type);
  write_wire(spring, symbol);
  write_length("Mandrel diameter", mandrel_diameter, symbol);
  write_ratio_line(spring.wire_type, line);
  std::fputs("Mean diameter D solves (slope / wire) D^2 + intercept D - (mandrel + wire) = 0\n", stdout);
  std::printf("Discriminant = intercept^2 + 4 (slope / wire) (mandrel + wire) = %s\n",
              shown(winding.discriminant).text);
  // This form of the root has no division by the slope and, with a positive intercept, no
  // subtraction of nearly equal numbers when the slope is small.
  write_length("Mean diameter = 2 (mandrel + wire) / (intercept + sqrt(discriminant))", winding.mean_diameter, symbol);
  std::printf("Spring index = mean / wire = %s\n", shown(winding.spring_index).text);
  // The ratio comes from the diameters while the label shows the line's terms, so the two sides
  // agree only if the mean diameter really solves the quadratic.
  write_ratio("Ratio", line, winding.spring_index, (mandrel_diameter + spring.wire_diameter) / winding.mean_diameter);
  write_length("Inside diameter = mean - wire", winding.inside_diameter, symbol);
  // The inside diameter has just been printed; for another diameter spring.value is printed as
  // given, so the caller must have set it to the wound spring's.
  if (spring.diameter != SpringDiameter::inside) {
    write_length(diameter_names[static_cast<int>(spring.diameter)], spring.value, symbol);
  }
}

// Traced with intercept 1, wire 1, trial mandrel 8 and measured mean 10: the ratio is 0.9, the
// index 10 and the slope (0.9 - 1) / 10 = -0.01. A wanted mean of 12 then has ratio 0.88 and
// mandrel 0.88 x 12 - 1 = 9.56.
void explain_trial(const Session& session, const Spring& spring, const TrialWorking& trial) {
  const char* symbol = session.units.symbol;
  write_length("Trial mandrel diameter", trial.trial_mandrel_diameter, symbol);
  write_length("Measured mean diameter", trial.measured_mean_diameter, symbol);
  const double measured_index = trial.measured_mean_diameter / spring.wire_diameter;
  std::printf("Measured index = mean / wire = %s\n", shown(measured_index).text);
  std::printf("Measured ratio = (trial + wire) / mean = %s\n",
              shown((trial.trial_mandrel_diameter + spring.wire_diameter) / trial.measured_mean_diameter).text);
  std::printf("Trial's slope = (measured ratio - intercept) / measured index = %s\n", shown(trial.line.slope).text);
  std::fputs("Trial's line: ", stdout);
  write_line_terms(trial.line);
  std::fputc('\n', stdout);
  // The index here is the wanted spring's, not the measured one, so the trial's line is read at a
  // new point.
  write_ratio("Corrected ratio", trial.line, trial.corrected.spring_index, trial.corrected.diameter_ratio);
  write_length("Corrected mandrel diameter = ratio x mean - wire", trial.corrected.mandrel_diameter, symbol);
}

void explain_table(SpringDiameter diameter) {
  for (const WireType wire_type : {WireType::music_wire, WireType::phosphor_bronze}) {
    write_ratio_line(wire_type, ratio_line(wire_type));
  }
  const int shown_diameter = static_cast<int>(diameter);
  // Rows named by mean diameter need no conversion, so the formula is printed only for inside and
  // outside.
  if (mean_from[shown_diameter] != nullptr) {
    std::printf("%s\n", mean_from[shown_diameter]);
  }
  std::fputs("Spring index = mean / wire\nMandrel diameter = ratio x mean - wire\n", stdout);
}

}  // namespace mandrel
