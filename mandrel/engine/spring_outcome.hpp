// One call per spring: a spring as a front end knows it in, its whole
// outcome out. The mandrel that winds a spring, or the spring a mandrel
// winds, with everything a front end shows of it: the range for 5 %
// either side in tensile strength, the stock mandrels below and above with
// the spring each winds, a trial's correction, the working and the
// reasons. Every mode of every front end prints from these.
#pragma once

#include "calculation.hpp"
#include "materials.hpp"
#include "reasons.hpp"
#include "spring_numbers.hpp"
#include "springback.hpp"
#include "stock_sizes.hpp"

namespace mandrel {

// A spring as a front end knows it.
struct SpringRequest {
  const Material* material = nullptr;  // null: the chart's line of wire_type
  WireType wire_type = WireType::music_wire;
  double wire_diameter = 0;
  SpringDiameter diameter = SpringDiameter::inside;  // the spring's diameter named
  double value = 0;                                  // its value; or, for the spring wound, the mandrel's
  bool in_millimetres = false;
  double springback_factor = 1;  // on the material's table strain
  int stock_parts = 0;           // stock sizes in these parts of the unit; 0 for none
  bool has_trial = false;
  double trial_mandrel_diameter = 0;
  double measured_diameter = 0;  // the trial's spring, in the diameter named
};

// The result for a tensile strength 5 % above and below the table's: the
// mandrel for the spring, or the spring the mandrel winds (its diameter
// named), with whether a coil forms at all.
struct StrengthRange {
  double stronger = 0;
  double weaker = 0;
  bool stronger_coils = false;
  bool weaker_coils = false;
};

// The stock mandrels around a mandrel, and the spring each winds.
struct StockSizes {
  StockAround around;
  Wound below{false, 0};
  Wound above{false, 0};
};

// The model's working for a coil: its beta, f(beta) and Dw.
struct ModelWorking {
  double beta = 0;
  double moment_fraction = 0;
  double coil_diameter = 0;
};

// A trial winding's correction: the measured point, the line or strain of
// this coil, the corrected mandrel and its stock sizes.
struct TrialCorrection {
  Reason failure = Reason::none;
  double trial_mandrel_diameter = 0;
  double measured_mean_diameter = 0;
  double factor = 0;      // the trial's springback over the table's
  Springback springback;  // the trial's
  Calculation corrected{};
  ModelWorking working;  // the model's, for the corrected coil
  Reasons notes;
  StockSizes stock;
};

struct MandrelOutcome {
  Spring spring;  // its springback as used
  Calculation result{};
  Reason failure = Reason::none;  // none: result holds the mandrel
  Reasons notes;
  bool has_range = false;  // a material's
  StrengthRange range;
  bool has_stock = false;  // asked, and no trial (a trial's are its corrected mandrel's)
  StockSizes stock;
  ModelWorking working;            // a material's
  bool has_chart_mandrel = false;  // a material with a chart line: the chart's mandrel beside the model's
  double chart_mandrel_diameter = 0;
  TrialCorrection trial;  // when the request has a trial and a result
};
MandrelOutcome mandrel_outcome(const SpringRequest& request);

// The material a spring's numbers (and a page's model line) take: the
// request's, or for the chart the table's music-wire or phosphor-bronze
// row.
const Material* spring_material_of(const SpringRequest& request);

// What the request's wire brings to the spring's own numbers, in the
// request's units (moduli and stresses in psi, or in MPa): the material's,
// or for the chart the music-wire or phosphor-bronze row of the table of
// materials (the mandrel still comes from the chart). G is 0 for a
// material whose data gives none.
SpringWire spring_wire_of(const SpringRequest& request);

// The inside diameters a spring comes off the mandrel at, for a tensile
// strength 5 % either side of the table's: by the model of the request's
// material, or for the chart of the music-wire or phosphor-bronze row.
struct InsideRange {
  bool found = false;
  double stronger = 0;
  double weaker = 0;
};
InsideRange inside_range_on(const SpringRequest& request, double mandrel_diameter);

struct WindingOutcome {
  Spring spring;  // value: the spring's diameter named
  double mandrel_diameter = 0;
  Winding winding{};
  Reason failure = Reason::none;
  Reasons notes;
  bool has_range = false;
  StrengthRange range;
  ModelWorking working;
};
// The spring the mandrel of request.value winds.
WindingOutcome winding_outcome(const SpringRequest& request);

// The springback a request names: the chart's line, or its material's wire
// at the factor.
Springback springback_of(const SpringRequest& request);

// Whether a material's wire lies outside its bands, so that its strength
// is extrapolated (a wire that is no wire has reasons of its own).
bool strength_extrapolated(const Springback& springback);

// Whether a spring index lies off the chart, beyond the rounding it was
// worked out with (a relative error) at either end.
bool off_the_chart(double spring_index, double rounding = 0);

// The root of the reverse carries a few units of rounding in its last
// places, from the square root and the divisions: the index of a mandrel
// the forward gave for a spring at the chart's end lands within 1e-15 of
// it, on either side.
inline constexpr double spring_root_rounding = 1e-12;

}  // namespace mandrel
