// The spring wires the springback model knows: each one's minimum tensile
// strength as a handbook fits it, S = A / d^m over bands of wire diameter,
// and its Young's modulus E; and a shop's own, read from a CSV file.
#pragma once

#include "calculation.hpp"

namespace mandrel {

// The units a material's numbers are in: A in kpsi in^m for d in inches,
// the wire in inches, E in Mpsi; or A in MPa mm^m for d in mm, the wire in
// mm, E in GPa. Either way s = k S / (1000 E).
enum class MaterialUnits { inch, si };

// A band of wire diameters, from wire_from to wire_to; a band's upper
// bound belongs to it, the lower to the band below (the first band's is
// its own).
struct MaterialBand {
  double tensile_a;
  double tensile_m;
  double wire_from;
  double wire_to;
  double modulus;
  double shear_modulus = 0;  // G, in E's unit; 0 where the data gives none
};

// Where the table's rows come from (each row names its table beside it).
inline constexpr char handbook[] = "Shigley's Mechanical Engineering Design, Tables 10-4 to 10-6";

struct Material {
  const char* key;       // --material's name for it: letters, digits, '-'
  const char* name;      // "music wire"
  const char* standard;  // "ASTM A228", or empty
  MaterialUnits units;
  const MaterialBand* bands;  // in rising order, each starting where the last ended
  int band_count;
  const char* source;  // where the numbers come from
  bool has_chart_line;
  WireType chart_wire;  // the chart's line for it, where it has one
  // The torsional stress a spring of it may take at solid, as a share of
  // S(d) (set removed beyond it); 0 where the data gives none.
  double allowable_share = 0;
};

// The flow stress over the minimum tensile strength: sigma = k S(d). The
// least-squares fit of the model to the music-wire chart over spring
// indices 5 to 15, its springback weighed relative to the chart's, at
// d = 0.040 in with A228's A and m and E = 29.0 Mpsi.
inline constexpr double flow_stress_factor = 0.912;  // k

// A shop's materials, read from its file into this caller's store.
inline constexpr int shop_most_materials = 32;
inline constexpr int shop_most_bands = 128;
inline constexpr int material_key_most = 16;
inline constexpr int material_name_most = 48;
struct ShopMaterials {
  char keys[shop_most_materials][material_key_most + 1];
  char names[shop_most_materials][material_name_most + 1];
  MaterialBand bands[shop_most_bands];
  Material materials[shop_most_materials];
  int material_count = 0;
  int band_count = 0;
  const char* source = nullptr;  // the file's name
};

// Every material of the run: the table's, each replaced by the shop's of
// the same key, then the shop's others. Returns their number.
inline constexpr int most_materials = 7 + shop_most_materials;
int all_materials(const ShopMaterials* shop, const Material** materials);

// The material a key names, in any case: the one it spells out, else the
// one it begins; null when it names none or begins several (ambiguous is
// then true, and the first two are in candidates).
struct MaterialMatch {
  const Material* material = nullptr;
  bool ambiguous = false;
  const Material* candidates[2] = {};
};
MaterialMatch find_material(const ShopMaterials* shop, const char* key);

// Real wire does not change its strength or stiffness at a table's band
// edge, so across each edge e the two bands' S(d) and E are joined:
// linearly in ln d over the zone from e / 1.05 to 1.05 e, the band above
// weighing t = ln(1.05 d / e) / ln(1.05^2) and the band below 1 - t. An
// edge itself takes the two bands' mean; outside the zones the table's
// values hold. A band too short for its zones has them narrower: each at
// most the square root of the band's ratio of ends, so that they meet at
// most in its middle. S and E then run on without a step, and at a fixed
// spring index the mandrel rises with the wire diameter.
inline constexpr double join_zone_ratio = 1.05;

// A wire of a material: its band, its diameter in the material's units,
// S(d), E and the table's strain s = k S / (1000 E). extrapolated is true
// when the diameter lies outside every band (the nearest is used). In a
// zone where two bands are joined, band is the one below, joined the one
// above and weight the latter's share.
struct MaterialWire {
  const MaterialBand* band = nullptr;
  const MaterialBand* joined = nullptr;
  double weight = 0;
  double diameter = 0;
  double strength = 0;
  double modulus = 0;
  double shear_modulus = 0;  // G, joined as E is; 0 where the data gives none
  double strain = 0;
  bool extrapolated = false;
};
MaterialWire wire_of(const Material& material, double wire_diameter, bool in_millimetres);

// Whether a material's data gives G for each of its bands: what a spring's
// rate needs.
bool has_shear_modulus(const Material& material);

// One band's S(d) = A / d^m, the diameter in the material's units.
double band_strength(const MaterialBand& band, double diameter);

// The symbols of a material's units: "kpsi", "in", "Mpsi", or SI.
const char* strength_symbol(const Material& material);
const char* wire_symbol(const Material& material);
const char* modulus_symbol(const Material& material);

}  // namespace mandrel
