#include "words/explanation.hpp"

#include <cstdio>
#include <cstring>

#include "engine/springback_model.hpp"
#include "text/quoted_text.hpp"
#include "words/result_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

void write_length(const char* label, double value, const char* symbol) {
  std::printf("%s = %s %s\n", label, shown(value).text, symbol);
}

// "intercept - |slope| x index", the line as a reader writes it.
void write_line_terms(const RatioLine& line) {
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
  const bool falls = line.slope < 0;
  std::printf("%s = %s %c %s x %s = %s\n", label, shown(line.intercept).text, falls ? '-' : '+',
              shown(falls ? -line.slope : line.slope).text, shown(spring_index).text, shown(ratio).text);
}

// A text from a shop's file, shown safely.
void write_material_name(const Material& material) {
  char name[4 * line_columns + 4];
  quote_text(material.name, line_columns - 12, name);
  std::printf("Material = %s%s%s\n", name, material.standard[0] == '\0' ? "" : ", ", material.standard);
}

void write_wire(const Spring& spring, const char* symbol) {
  if (spring.springback.material != nullptr) {
    write_material_name(*spring.springback.material);
  } else {
    std::printf("Wire type = %d, %s\n", static_cast<int>(spring.springback.wire_type),
                wire_names[static_cast<int>(spring.springback.wire_type)]);
  }
  write_length("Wire diameter", spring.wire_diameter, symbol);
}

// A wire near a band edge: the two bands' strengths and moduli, and the
// share of each.
void write_joined_bands(const Material& material, const MaterialWire& wire) {
  const char* unit = strength_symbol(material);
  std::printf("Bands joined at %s %s: the band above weighs t = %s\n", shown(wire.band->wire_to).text,
              wire_symbol(material), shown(wire.weight).text);
  const MaterialBand* bands[2] = {wire.band, wire.joined};
  const char* sides[2] = {"below", "above"};
  for (int i = 0; i < 2; ++i) {
    std::printf("S %s = A / d^m = %s / %s^%s = %s %s\n", sides[i], shown(bands[i]->tensile_a).text,
                shown(wire.diameter).text, shown(bands[i]->tensile_m).text,
                shown(band_strength(*bands[i], wire.diameter)).text, unit);
  }
  std::printf("Tensile strength S = (1 - t) S below + t S above = %s %s\n", shown(wire.strength).text, unit);
  std::printf("Young's modulus E = (1 - t) x %s + t x %s = %s %s\n", shown(wire.band->modulus).text,
              shown(wire.joined->modulus).text, shown(wire.modulus).text, modulus_symbol(material));
}

// The material's wire: its strength at this diameter, the modulus and the
// strain the model takes.
void write_strain(const Springback& springback, const char* symbol) {
  const Material& material = *springback.material;
  const MaterialWire& wire = springback.wire;
  if (std::strcmp(symbol, wire_symbol(material)) != 0) {
    write_length("Wire diameter in the table's unit", wire.diameter, wire_symbol(material));
  }
  if (wire.joined != nullptr) {
    write_joined_bands(material, wire);
  } else {
    std::printf("Tensile strength S = A / d^m = %s / %s^%s = %s %s%s\n", shown(wire.band->tensile_a).text,
                shown(wire.diameter).text, shown(wire.band->tensile_m).text, shown(wire.strength).text,
                strength_symbol(material), wire.extrapolated ? ", extrapolated" : "");
    std::printf("Young's modulus E = %s %s\n", shown(wire.modulus).text, modulus_symbol(material));
  }
  if (springback.factor != 1) {
    std::printf("Strain s = springback x k x S / (1000 E) = %s x %s x %s / (1000 x %s) = %s\n",
                shown(springback.factor).text, shown(flow_stress_factor).text, shown(wire.strength).text,
                shown(wire.modulus).text, shown(springback.strain).text);
  } else {
    std::printf("Strain s = k x S / (1000 E) = %s x %s / (1000 x %s) = %s\n", shown(flow_stress_factor).text,
                shown(wire.strength).text, shown(wire.modulus).text, shown(springback.strain).text);
  }
}

constexpr const char* model_formula =
    "The coil Dw springs back to D: 1/D = 1/Dw - K f(beta) s / wire, K = 16 / (3 pi)\n";

// The model's beta and f(beta) for a coil.
void write_beta(const ModelWorking& working) {
  std::printf("beta = s x Dw / wire = %s\n", shown(working.beta).text);
  std::printf("f(beta) = %s\n", shown(working.moment_fraction).text);
}

// The coil the model found, after its beta and f(beta).
void write_coil(const ModelWorking& working, const char* symbol) {
  write_beta(working);
  write_length("Dw", working.coil_diameter, symbol);
}

constexpr char diameter_names[spring_diameters][20] = {"Inside diameter", "Outside diameter", "Mean diameter"};
constexpr char mean_from[spring_diameters][32] = {"Mean diameter = inside + wire", "Mean diameter = outside - wire",
                                                  ""};  // a mean diameter is given

}  // namespace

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
  std::printf("Spring index = mean / wire = %s\n", shown(result.spring_index).text);
  const Springback& springback = spring.springback;
  if (springback.material == nullptr) {
    write_ratio_line(springback.wire_type, springback.line);
    write_ratio("Ratio", springback.line, result.spring_index, result.diameter_ratio);
    write_length("Mandrel diameter = ratio x mean - wire", result.mandrel_diameter, symbol);
    return;
  }
  write_strain(springback, symbol);
  std::fputs(model_formula, stdout);
  write_coil(outcome.working, symbol);
  write_length("Mandrel diameter = Dw - wire", result.mandrel_diameter, symbol);
  if (outcome.has_chart_mandrel) {
    char label[64];
    std::snprintf(label, sizeof label, "Chart's mandrel diameter for %s",
                  wire_names[static_cast<int>(springback.material->chart_wire)]);
    write_length(label, outcome.chart_mandrel_diameter, symbol);
  }
}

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
    std::fputs(model_formula, stdout);
    write_length("Dw = mandrel + wire", mandrel_diameter + spring.wire_diameter, symbol);
    write_beta(outcome.working);
    write_length("Mean diameter D = Dw / (1 - K beta f(beta))", winding.mean_diameter, symbol);
    std::printf("Spring index = mean / wire = %s\n", shown(winding.spring_index).text);
    write_length("Inside diameter = mean - wire", winding.inside_diameter, symbol);
    if (spring.diameter != SpringDiameter::inside) {
      write_length(diameter_names[static_cast<int>(spring.diameter)], spring.value, symbol);
    }
    return;
  }
  write_ratio_line(springback.wire_type, line);
  std::fputs("Mean diameter D solves (slope / wire) D^2 + intercept D - (mandrel + wire) = 0\n", stdout);
  std::printf("Discriminant = intercept^2 + 4 (slope / wire) (mandrel + wire) = %s\n",
              shown(winding.discriminant).text);
  write_length("Mean diameter = 2 (mandrel + wire) / (intercept + sqrt(discriminant))", winding.mean_diameter, symbol);
  std::printf("Spring index = mean / wire = %s\n", shown(winding.spring_index).text);
  write_ratio("Ratio", line, winding.spring_index, (mandrel_diameter + spring.wire_diameter) / winding.mean_diameter);
  write_length("Inside diameter = mean - wire", winding.inside_diameter, symbol);
  if (spring.diameter != SpringDiameter::inside) {
    write_length(diameter_names[static_cast<int>(spring.diameter)], spring.value, symbol);
  }
}

void explain_trial(const Session& session, const MandrelOutcome& outcome) {
  const Spring& spring = outcome.spring;
  const TrialCorrection& trial = outcome.trial;
  const char* symbol = session.units.symbol;
  write_length("Trial mandrel diameter", trial.trial_mandrel_diameter, symbol);
  write_length("Measured mean diameter", trial.measured_mean_diameter, symbol);
  const double measured_index = trial.measured_mean_diameter / spring.wire_diameter;
  std::printf("Measured index = mean / wire = %s\n", shown(measured_index).text);
  if (trial.springback.material != nullptr) {
    const double coil = trial.trial_mandrel_diameter + spring.wire_diameter;
    write_length("Trial's Dw = trial + wire", coil, symbol);
    std::fputs("This coil's s solves 1 - Dw / D = K beta f(beta), beta = s x Dw / wire\n", stdout);
    std::printf("This coil's s = %s\n", shown(trial.springback.strain).text);
    std::printf("Springback factor = s / table's s = %s\n", shown(trial.springback.factor).text);
    write_coil(trial.working, symbol);
    write_length("Corrected mandrel diameter = Dw - wire", trial.corrected.mandrel_diameter, symbol);
    return;
  }
  std::printf("Measured ratio = (trial + wire) / mean = %s\n",
              shown((trial.trial_mandrel_diameter + spring.wire_diameter) / trial.measured_mean_diameter).text);
  const RatioLine& line = trial.springback.line;
  std::printf("Trial's slope = (measured ratio - intercept) / measured index = %s\n", shown(line.slope).text);
  std::fputs("Trial's line: ", stdout);
  write_line_terms(line);
  std::fputc('\n', stdout);
  write_ratio("Corrected ratio", line, trial.corrected.spring_index, trial.corrected.diameter_ratio);
  write_length("Corrected mandrel diameter = ratio x mean - wire", trial.corrected.mandrel_diameter, symbol);
}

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
    std::printf("%s\n", mean_from[shown_diameter]);
  }
  if (springback == nullptr) {
    std::fputs("Spring index = mean / wire\nMandrel diameter = ratio x mean - wire\n", stdout);
    return;
  }
  std::fputs("Spring index = mean / wire\n", stdout);
  std::fputs(model_formula, stdout);
  std::fputs("Mandrel diameter = Dw - wire; 5 % stronger and weaker: s 5 % above and below\n", stdout);
}

}  // namespace mandrel
