/*
 * Works out what a front end shows of one spring, in both directions: the mandrel for a wanted
 * spring, and the spring a given mandrel winds. Either way the request first becomes a springback,
 * the chart's line or a material's strain, which is solved for the result and used again for the
 * sizes around it. A solution that fails ends the work with a reason, so ranges, working, stock
 * sizes and a trial are filled in only after a usable result. Notes are kept apart from failures
 * and stop nothing. The last functions hand the wire's strength and moduli to the spring's own
 * numbers, with a material's row standing in for the chart.
 */
#include "spring_outcome.hpp"

#include <cmath>

#include "springback_model.hpp"
#include "trial_correction.hpp"

namespace mandrel {

namespace {

// Called once the mandrel has come out not finite. Zero wire is tested first, as it would
// otherwise fall under one of the broader reasons below.
Reason no_mandrel_reason(const Spring& spring, const Calculation& result) {
  if (spring.wire_diameter == 0) {
    return Reason::zero_wire;
  }
  const bool finite = std::isfinite(spring.wire_diameter) && std::isfinite(result.mean_diameter);
  if (spring.springback.material != nullptr && finite && !(spring.wire_diameter > 0 && result.mean_diameter > 0)) {
    return Reason::model_needs_positive;
  }
  return Reason::beyond_range;
}

// Called for every winding, found or not, with none meaning success. The tests run from the
// narrowest cause to the broadest, so moving one changes the reason given.
Reason no_spring_reason(const Springback& springback, double wire_diameter, double mandrel_diameter,
                        const Winding& winding) {
  if (wire_diameter == 0) {
    return Reason::zero_wire_winds_nothing;
  }
  // The inside diameter counts only when a winding was found; without one, the tests below give
  // the closer reason.
  if (!std::isfinite(wire_diameter) || !std::isfinite(mandrel_diameter) ||
      (winding.found && !std::isfinite(winding.inside_diameter))) {
    return Reason::spring_beyond_range;
  }
  if (!winding.found) {
    if (springback.material == nullptr) {
      return Reason::mandrel_too_large;
    }
    // The coil's diameter is the mandrel's plus the wire's. Above 0, the coil is real and the wire
    // merely flexes on it; a mandrel of -0.06 with wire 0.05 makes -0.01, no coil at all.
    return wire_diameter > 0 && mandrel_diameter + wire_diameter > 0 ? Reason::only_flexes : Reason::model_needs_a_coil;
  }
  if (!shows_positive(winding.inside_diameter)) {
    return Reason::winds_no_spring;
  }
  return Reason::none;
}

ModelWorking model_working(double strain, double coil_diameter, double wire_diameter) {
  const double beta = strain * coil_diameter / wire_diameter;
  return {beta, moment_fraction(beta), coil_diameter};
}

// Stock sizes are counted in parts of the unit, so each is divided by parts to be a length again
// before it is wound. Where none are listed, below and above keep their defaults.
StockSizes stock_for(const Spring& spring, int parts, double mandrel_diameter, Reasons& notes) {
  StockSizes stock;
  stock.around = stock_around(parts, mandrel_diameter);
  if (stock.around.beyond_count) {
    notes.add(Reason::stock_beyond_count);
  }
  if (stock.around.listed) {
    if (stock.around.has_below) {
      stock.below = wound_on(spring, stock.around.below / parts);
    }
    stock.above = wound_on(spring, stock.around.above / parts);
  }
  return stock;
}

// The springback 5 % stronger and weaker: the strain's factor times 1.05
// and 0.95.
Springback at_side(const Springback& springback, double side) {
  // The side multiplies the factor already in use instead of replacing it: a request's factor of
  // 1.2 becomes 1.26 on the stronger side.
  return with_factor(springback, springback.factor * side);
}

StrengthRange mandrel_range(const Spring& spring) {
  StrengthRange range;
  range.stronger = mandrel_for(at_side(spring.springback, 1 + strength_either_side), spring.wire_diameter,
                               spring.diameter, spring.value)
                       .mandrel_diameter;
  range.weaker = mandrel_for(at_side(spring.springback, 1 - strength_either_side), spring.wire_diameter,
                             spring.diameter, spring.value)
                     .mandrel_diameter;
  // A side on which no mandrel winds the spring comes back not finite, and these flags are how a
  // caller learns of it.
  range.stronger_coils = std::isfinite(range.stronger);
  range.weaker_coils = std::isfinite(range.weaker);
  return range;
}

// Both windings yield inside diameters, so the same number of wire diameters is added to each to
// reach the diameter named. A side's value means something only when its found flag is set.
StrengthRange spring_range(const Spring& spring, double mandrel_diameter) {
  const double above_inside = wire_diameters_above_inside(spring.diameter) * spring.wire_diameter;
  const Winding stronger =
      spring_on(at_side(spring.springback, 1 + strength_either_side), spring.wire_diameter, mandrel_diameter);
  const Winding weaker =
      spring_on(at_side(spring.springback, 1 - strength_either_side), spring.wire_diameter, mandrel_diameter);
  return {stronger.inside_diameter + above_inside, weaker.inside_diameter + above_inside, stronger.found, weaker.found};
}

// The trial's line (the chart's) or strain (the model's), or why there is
// none.
Reason trial_springback(const Spring& wanted, TrialCorrection& trial) {
  // Needs the trial mandrel and the measured mean diameter already set in trial. When the chart
  // refuses, the wanted springback and a factor of 0 are left in place, so the caller must look at
  // the reason first.
  const double wire = wanted.wire_diameter;
  trial.springback = wanted.springback;
  if (wanted.springback.material == nullptr) {
    const ChartTrial chart = chart_trial(wanted, trial.trial_mandrel_diameter, trial.measured_mean_diameter);
    if (chart.refusal != Reason::none) {
      return chart.refusal;
    }
    trial.springback.line = chart.line;
    trial.factor = chart.factor;
    return Reason::none;
  }
  const double strain = strain_of_winding(wire, trial.trial_mandrel_diameter + wire, trial.measured_mean_diameter);
  // The measured strain is set against the table's strain, not the one already scaled by the
  // request's factor. With 0.010 in the table and 0.012 measured the factor is 1.2, whatever
  // factor the request carried.
  trial.factor = strain / wanted.springback.wire.strain;
  trial.springback = with_factor(wanted.springback, trial.factor);
  return Reason::none;
}

TrialCorrection correct_by_trial(const Spring& wanted, const SpringRequest& request) {
  TrialCorrection trial;
  const double wire = wanted.wire_diameter;
  const double measured = request.measured_diameter;
  trial.trial_mandrel_diameter = request.trial_mandrel_diameter;
  // A spring opens as it comes off, so its inside must be larger than the mandrel. Written as a
  // negated comparison, the test also refuses a NaN.
  if (!(inside_diameter_of(wanted.diameter, measured, wire) > trial.trial_mandrel_diameter)) {
    trial.failure = Reason::trial_not_larger;
    return trial;
  }
  trial.measured_mean_diameter = mean_diameter_of(wanted.diameter, measured, wire);
  const double wanted_mean = mean_diameter_of(wanted.diameter, wanted.value, wire);
  trial.failure = trial_springback(wanted, trial);
  if (trial.failure != Reason::none) {
    return trial;
  }
  // Both the measured and the wanted size are turned into mean diameters first, so the correction
  // does not depend on which diameter the request names.
  trial.corrected = mandrel_for(trial.springback, wire, SpringDiameter::mean, wanted_mean);
  // The trial that wound what was wanted gives its mandrel back; said
  // exactly, not to rounding.
  if (trial.measured_mean_diameter == wanted_mean) {
    trial.corrected.mandrel_diameter = trial.trial_mandrel_diameter;
  }
  const double corrected = trial.corrected.mandrel_diameter;
  if (!correction_holds(
          {trial.trial_mandrel_diameter, trial.measured_mean_diameter, wanted_mean, wire, trial.factor, corrected})) {
    // Out of range is given only when a finite factor still led to a mandrel that is not finite;
    // any other correction that does not hold counts as a trial too far off.
    trial.failure =
        std::isfinite(corrected) || !std::isfinite(trial.factor) ? Reason::trial_far_off : Reason::trial_beyond_range;
    return trial;
  }
  if (!shows_positive(corrected)) {
    trial.notes.add(Reason::not_positive);
  }
  if (request.stock_parts > 0) {
    // The stock mandrels are wound with the trial's springback, so the springs listed agree with
    // the corrected mandrel and not with the table.
    trial.stock =
        stock_for({trial.springback, wire, wanted.diameter, wanted.value}, request.stock_parts, corrected, trial.notes);
  }
  if (wanted.springback.material != nullptr) {
    trial.working = model_working(trial.springback.strain, corrected + wire, wire);
  }
  return trial;
}

}  // namespace

Springback springback_of(const SpringRequest& request) {
  // The chart's line takes neither the request's factor nor its unit; both matter only to a
  // material.
  if (request.material == nullptr) {
    return chart_springback(request.wire_type);
  }
  return material_springback(*request.material, request.wire_diameter, request.in_millimetres,
                             request.springback_factor);
}

bool strength_extrapolated(const Springback& springback) {
  return springback.material != nullptr && springback.wire.extrapolated && springback.wire.diameter > 0 &&
         std::isfinite(springback.wire.diameter);
}

bool off_the_chart(double spring_index, double rounding) {
  // An index off the chart is moved towards it by the relative rounding and tried again. With
  // 1e-12, an index 1e-15 below the lowest is carried back on; with the default of 0 the second
  // test repeats the first.
  return !on_the_chart(spring_index) &&
         !on_the_chart(spring_index * (spring_index < chart_lowest_index ? 1 + rounding : 1 - rounding));
}

MandrelOutcome mandrel_outcome(const SpringRequest& request) {
  MandrelOutcome outcome;
  Spring& spring = outcome.spring;
  // The spring is stored before anything can fail, so an outcome with a failure still shows the
  // springback it was tried with.
  spring = {springback_of(request), request.wire_diameter, request.diameter, request.value};
  if (strength_extrapolated(spring.springback)) {
    outcome.notes.add(Reason::strength_extrapolated);
  }
  outcome.result = mandrel_for(spring.springback, spring.wire_diameter, spring.diameter, spring.value);
  const double mandrel_diameter = outcome.result.mandrel_diameter;
  if (!std::isfinite(mandrel_diameter)) {
    outcome.failure = no_mandrel_reason(spring, outcome.result);
    return outcome;
  }
  if (const Material* material = spring.springback.material) {
    outcome.has_range = true;
    outcome.range = mandrel_range(spring);
    outcome.working =
        model_working(spring.springback.strain, mandrel_diameter + spring.wire_diameter, spring.wire_diameter);
    outcome.has_chart_mandrel = material->has_chart_line;
    if (material->has_chart_line) {
      outcome.chart_mandrel_diameter =
          mandrel_for(chart_springback(material->chart_wire), spring.wire_diameter, spring.diameter, spring.value)
              .mandrel_diameter;
    }
  } else if (off_the_chart(outcome.result.spring_index)) {
    outcome.notes.add(Reason::off_the_chart);
  }
  if (!shows_positive(mandrel_diameter)) {
    outcome.notes.add(Reason::not_positive);
  }
  // With a trial, the stock sizes are worked out around the corrected mandrel in correct_by_trial
  // instead.
  if (request.stock_parts > 0 && !request.has_trial) {
    outcome.has_stock = true;
    outcome.stock = stock_for(spring, request.stock_parts, mandrel_diameter, outcome.notes);
  }
  if (request.has_trial) {
    outcome.trial = correct_by_trial(spring, request);
  }
  return outcome;
}

WindingOutcome winding_outcome(const SpringRequest& request) {
  WindingOutcome outcome;
  Spring& spring = outcome.spring;
  // Here request.value is the mandrel's diameter, so the spring's own value stays 0 until the
  // winding is known to be good.
  spring = {springback_of(request), request.wire_diameter, request.diameter, 0};
  outcome.mandrel_diameter = request.value;
  if (strength_extrapolated(spring.springback)) {
    outcome.notes.add(Reason::strength_extrapolated);
  }
  outcome.winding = spring_on(spring.springback, spring.wire_diameter, outcome.mandrel_diameter);
  outcome.failure =
      no_spring_reason(spring.springback, spring.wire_diameter, outcome.mandrel_diameter, outcome.winding);
  if (outcome.failure != Reason::none) {
    return outcome;
  }
  spring.value = outcome.winding.inside_diameter + wire_diameters_above_inside(spring.diameter) * spring.wire_diameter;
  if (spring.springback.material != nullptr) {
    outcome.has_range = true;
    outcome.range = spring_range(spring, outcome.mandrel_diameter);
    outcome.working =
        model_working(spring.springback.strain, outcome.mandrel_diameter + spring.wire_diameter, spring.wire_diameter);
  } else if (off_the_chart(outcome.winding.spring_index, spring_root_rounding)) {
    // The index comes from the reverse solution, so it is allowed that solution's rounding;
    // mandrel_outcome allows none.
    outcome.notes.add(Reason::off_the_chart);
  }
  return outcome;
}

namespace {

// A material's moduli and strength in the request's units: kpsi and Mpsi,
// or MPa and GPa, to psi or to MPa (1 psi = 0.006894757 MPa).
constexpr double megapascals_per_kpsi = 6.894757;

// The scales take a value to psi or to MPa within its own system; the constant then crosses
// between systems by way of kpsi, hence the 1000s. For 200 GPa in inches: 200 * 1000 MPa * 1000 /
// 6.894757 is about 29.0 million psi. For 300 kpsi in millimetres: 300 * 6.894757 is about 2,068
// MPa.
double stress_in(double value, bool material_si, bool in_millimetres, double inch_scale, double si_scale) {
  if (material_si) {
    return in_millimetres ? value * si_scale : value * si_scale * 1000 / megapascals_per_kpsi;
  }
  return in_millimetres ? value * inch_scale / 1000 * megapascals_per_kpsi : value * inch_scale;
}

}  // namespace

const Material* spring_material_of(const SpringRequest& request) {
  if (request.material != nullptr) {
    return request.material;
  }
  // Every wire type but music wire takes the phosphor-bronze row. Both names must stay in the
  // table, since spring_wire_of uses the result directly.
  return find_material(nullptr, request.wire_type == WireType::music_wire ? "music" : "phosphor-bronze").material;
}

SpringWire spring_wire_of(const SpringRequest& request) {
  const Material* material = spring_material_of(request);
  const MaterialWire wire = wire_of(*material, request.wire_diameter, request.in_millimetres);
  const bool si = material->units == MaterialUnits::si;
  SpringWire spring;
  // S in kpsi (x 1000 psi) or MPa; E and G in Mpsi (x 10^6 psi) or GPa (x 1000 MPa).
  spring.strength = stress_in(wire.strength, si, request.in_millimetres, 1000, 1);
  spring.modulus = stress_in(wire.modulus, si, request.in_millimetres, 1e6, 1000);
  spring.shear_modulus = stress_in(wire.shear_modulus, si, request.in_millimetres, 1e6, 1000);
  // A share of the strength has no unit and needs no scaling; at 0 spring_numbers never reports
  // the stress as over the allowable.
  spring.allowable_share = material->allowable_share;
  return spring;
}

InsideRange inside_range_on(const SpringRequest& request, double mandrel_diameter) {
  SpringRequest wound = request;
  if (wound.material == nullptr) {
    wound.material = spring_material_of(request);
    // The chart ignores the request's factor, so it must not start to act when a material's row
    // replaces the chart.
    wound.springback_factor = 1;
  }
  wound.diameter = SpringDiameter::inside;
  wound.value = mandrel_diameter;
  wound.stock_parts = 0;
  wound.has_trial = false;
  const WindingOutcome outcome = winding_outcome(wound);
  InsideRange range;
  // One side that fails to coil withdraws the whole range. The two values are copied regardless,
  // so found must be read first.
  range.found = outcome.failure == Reason::none && outcome.has_range && outcome.range.stronger_coils &&
                outcome.range.weaker_coils && std::isfinite(outcome.range.stronger) &&
                std::isfinite(outcome.range.weaker);
  range.stronger = outcome.range.stronger;
  range.weaker = outcome.range.weaker;
  return range;
}

}  // namespace mandrel
