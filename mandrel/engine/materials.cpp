#include "materials.hpp"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "elementary_functions.hpp"
#include "text_case.hpp"

namespace mandrel {

namespace {

// Every row from Shigley's Mechanical Engineering Design: A and m of the
// minimum tensile strength and the wire sizes they were fitted over from
// Table 10-4, E and G from Table 10-5 (its bands of music and hard-drawn
// wire: below 0.033 in, to 0.063, to 0.125, above), the allowable stress
// at solid from Table 10-6 (set removed: its share of S(d)).
// Each row: {A, m, wire from, wire to, E, G}.

// music wire, ASTM A228: Table 10-4 A 201 kpsi in^m, m 0.145, 0.004 to 0.256 in;
// Table 10-5 E 29.5, 29.0, 28.5, 28.0 Mpsi, G 12.0, 11.85, 11.75, 11.6 Mpsi;
// Table 10-6 45 %.
constexpr MaterialBand music_wire[] = {{201, 0.145, 0.004, 0.033, 29.5, 12.0},
                                       {201, 0.145, 0.033, 0.063, 29.0, 11.85},
                                       {201, 0.145, 0.063, 0.125, 28.5, 11.75},
                                       {201, 0.145, 0.125, 0.256, 28.0, 11.6}};
// hard-drawn wire, ASTM A227: Table 10-4 A 140, m 0.190, 0.028 to 0.500 in;
// Table 10-5 E 28.8, 28.7, 28.6, 28.5 Mpsi, G 11.7, 11.6, 11.5, 11.4 Mpsi;
// Table 10-6 45 %.
constexpr MaterialBand hard_drawn[] = {{140, 0.190, 0.028, 0.033, 28.8, 11.7},
                                       {140, 0.190, 0.033, 0.063, 28.7, 11.6},
                                       {140, 0.190, 0.063, 0.125, 28.6, 11.5},
                                       {140, 0.190, 0.125, 0.500, 28.5, 11.4}};
// oil-tempered wire, ASTM A229: Table 10-4 A 147, m 0.187, 0.020 to 0.500 in;
// Table 10-5 E 28.5 Mpsi, G 11.2 Mpsi; Table 10-6 50 %.
constexpr MaterialBand oil_tempered[] = {{147, 0.187, 0.020, 0.500, 28.5, 11.2}};
// chrome-vanadium, ASTM A232: Table 10-4 A 169, m 0.168, 0.032 to 0.437 in;
// Table 10-5 E 29.5 Mpsi, G 11.2 Mpsi; Table 10-6 50 %.
constexpr MaterialBand chrome_vanadium[] = {{169, 0.168, 0.032, 0.437, 29.5, 11.2}};
// chrome-silicon, ASTM A401: Table 10-4 A 202, m 0.108, 0.063 to 0.375 in;
// Table 10-5 E 29.5 Mpsi, G 11.2 Mpsi; Table 10-6 50 %.
constexpr MaterialBand chrome_silicon[] = {{202, 0.108, 0.063, 0.375, 29.5, 11.2}};
// stainless 302, ASTM A313: Table 10-4 A 169, 128, 90 and m 0.146, 0.263,
// 0.478 over 0.013 to 0.10, 0.10 to 0.20, 0.20 to 0.40 in; Table 10-5 E 28.0
// Mpsi, G 10.0 Mpsi; Table 10-6 35 %.
constexpr MaterialBand stainless_302[] = {
    {169, 0.146, 0.013, 0.10, 28.0, 10.0}, {128, 0.263, 0.10, 0.20, 28.0, 10.0}, {90, 0.478, 0.20, 0.40, 28.0, 10.0}};
// phosphor bronze, ASTM B159: Table 10-4 A 145, 121, 110 and m 0, 0.028,
// 0.064 over 0.004 to 0.022, 0.022 to 0.075, 0.075 to 0.30 in; Table 10-5 E
// 15.0 Mpsi, G 6.0 Mpsi; Table 10-6 35 %.
constexpr MaterialBand phosphor_bronze[] = {
    {145, 0, 0.004, 0.022, 15.0, 6.0}, {121, 0.028, 0.022, 0.075, 15.0, 6.0}, {110, 0.064, 0.075, 0.30, 15.0, 6.0}};

template <int n>
constexpr Material handbook_material(const char* key, const char* name, const char* standard,
                                     const MaterialBand (&bands)[n], double allowable_share,
                                     bool has_chart_line = false, WireType chart_wire = WireType::music_wire) {
  return {key, name, standard, MaterialUnits::inch, bands, n, handbook, has_chart_line, chart_wire, allowable_share};
}

constexpr Material table_materials[] = {
    handbook_material("music", "music wire", "ASTM A228", music_wire, 0.45, true, WireType::music_wire),
    handbook_material("hard-drawn", "hard-drawn wire", "ASTM A227", hard_drawn, 0.45),
    handbook_material("oil-tempered", "oil-tempered wire", "ASTM A229", oil_tempered, 0.50),
    handbook_material("chrome-vanadium", "chrome-vanadium", "ASTM A232", chrome_vanadium, 0.50),
    handbook_material("chrome-silicon", "chrome-silicon", "ASTM A401", chrome_silicon, 0.50),
    handbook_material("stainless-302", "stainless 302", "ASTM A313", stainless_302, 0.35),
    handbook_material("phosphor-bronze", "phosphor bronze", "ASTM B159", phosphor_bronze, 0.35, true,
                      WireType::phosphor_bronze),
};
static_assert(sizeof table_materials / sizeof table_materials[0] + shop_most_materials == most_materials);

constexpr double millimetres_per_inch = 25.4;

}  // namespace

int all_materials(const ShopMaterials* shop, const Material** materials) {
  int count = 0;
  const int shop_count = shop == nullptr ? 0 : shop->material_count;
  bool replaces[shop_most_materials] = {};
  for (const Material& material : table_materials) {
    const Material* chosen = &material;
    for (int i = 0; i < shop_count; ++i) {
      if (same_text_any_case(shop->materials[i].key, material.key)) {
        chosen = &shop->materials[i];
        replaces[i] = true;
      }
    }
    materials[count++] = chosen;
  }
  for (int i = 0; i < shop_count; ++i) {
    if (!replaces[i]) {
      materials[count++] = &shop->materials[i];
    }
  }
  return count;
}

MaterialMatch find_material(const ShopMaterials* shop, const char* key) {
  const Material* materials[most_materials];
  const int count = all_materials(shop, materials);
  MaterialMatch match;
  int begun = 0;
  for (int i = 0; i < count; ++i) {
    if (same_text_any_case(materials[i]->key, key)) {
      match = {};
      match.material = materials[i];
      return match;
    }
    if (key[0] != '\0' && begins_in_any_case(materials[i]->key, key, std::strlen(key))) {
      if (begun < 2) {
        match.candidates[begun] = materials[i];
      }
      ++begun;
    }
  }
  if (begun == 1) {
    match.material = match.candidates[0];
  }
  match.ambiguous = begun > 1;
  return match;
}

namespace {

// How far either side of the edge between bands j and j + 1 the two are
// joined: a factor on the edge diameter, at most join_zone_ratio and at
// most the square root of either band's own ratio of ends, so that the
// zones at a band's two edges meet at most in its middle (in ln d).
double join_ratio(const MaterialBand& below, const MaterialBand& above) {
  double ratio = join_zone_ratio;
  for (const MaterialBand* band : {&below, &above}) {
    const double half = std::sqrt(band->wire_to / band->wire_from);
    if (half < ratio) {
      ratio = half;
    }
  }
  return ratio;
}

// The edge whose zone holds the diameter, with the weight of the band
// above it there; none (band null) outside every zone.
struct JoinAt {
  int below = -1;
  double weight = 0;
};
JoinAt join_at(const Material& material, double diameter) {
  JoinAt join;
  for (int j = 0; j + 1 < material.band_count; ++j) {
    const double edge = material.bands[j].wire_to;
    const double ratio = join_ratio(material.bands[j], material.bands[j + 1]);
    if (ratio > 1 && diameter > edge / ratio && diameter < edge * ratio) {
      join.below = j;
      join.weight = logarithm(diameter * ratio / edge) / logarithm(ratio * ratio);
      return join;
    }
  }
  return join;
}

}  // namespace

bool has_shear_modulus(const Material& material) {
  for (int i = 0; i < material.band_count; ++i) {
    if (!(material.bands[i].shear_modulus > 0)) {
      return false;
    }
  }
  return true;
}

double band_strength(const MaterialBand& band, double diameter) {
  return band.tensile_a / power(diameter, band.tensile_m);
}

MaterialWire wire_of(const Material& material, double wire_diameter, bool in_millimetres) {
  MaterialWire wire;
  const bool si = material.units == MaterialUnits::si;
  wire.diameter = si == in_millimetres ? wire_diameter
                  : si                 ? wire_diameter * millimetres_per_inch
                                       : wire_diameter / millimetres_per_inch;
  const MaterialBand* first = &material.bands[0];
  const MaterialBand* last = &material.bands[material.band_count - 1];
  wire.band = last;
  for (int i = 0; i < material.band_count; ++i) {
    if (wire.diameter <= material.bands[i].wire_to) {
      wire.band = &material.bands[i];
      break;
    }
  }
  wire.extrapolated = !(wire.diameter >= first->wire_from && wire.diameter <= last->wire_to);
  wire.strength = band_strength(*wire.band, wire.diameter);
  wire.modulus = wire.band->modulus;
  wire.shear_modulus = wire.band->shear_modulus;
  const JoinAt join = join_at(material, wire.diameter);
  if (join.below >= 0) {
    const MaterialBand& below = material.bands[join.below];
    const MaterialBand& above = material.bands[join.below + 1];
    wire.band = &below;
    wire.joined = &above;
    wire.weight = join.weight;
    wire.strength =
        (1 - join.weight) * band_strength(below, wire.diameter) + join.weight * band_strength(above, wire.diameter);
    wire.modulus = (1 - join.weight) * below.modulus + join.weight * above.modulus;
    wire.shear_modulus = (1 - join.weight) * below.shear_modulus + join.weight * above.shear_modulus;
  }
  wire.strain = flow_stress_factor * wire.strength / (1000 * wire.modulus);
  return wire;
}

const char* strength_symbol(const Material& material) { return material.units == MaterialUnits::si ? "MPa" : "kpsi"; }
const char* wire_symbol(const Material& material) { return material.units == MaterialUnits::si ? "mm" : "in"; }
const char* modulus_symbol(const Material& material) { return material.units == MaterialUnits::si ? "GPa" : "Mpsi"; }

}  // namespace mandrel
