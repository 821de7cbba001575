#include "shop_materials.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "elementary_functions.hpp"
#include "text_case.hpp"

namespace mandrel {

namespace {

// Whether field is a decimal as the file documents one: a sign, digits
// with a point among or around them, and an exponent; no hexadecimal, no
// "inf" or "nan".
bool is_decimal(const char* field) {
  const char* c = field + (*field == '-' || *field == '+' ? 1 : 0);
  const char* digits = c;
  while (*c >= '0' && *c <= '9') {
    ++c;
  }
  std::size_t count = static_cast<std::size_t>(c - digits);
  if (*c == '.') {
    const char* decimals = ++c;
    while (*c >= '0' && *c <= '9') {
      ++c;
    }
    count += static_cast<std::size_t>(c - decimals);
  }
  if (count == 0) {
    return false;
  }
  if (*c == 'e' || *c == 'E') {
    c += c[1] == '-' || c[1] == '+' ? 2 : 1;
    const char* exponent = c;
    while (*c >= '0' && *c <= '9') {
      ++c;
    }
    if (c == exponent) {
      return false;
    }
  }
  return *c == '\0';
}

// A number as the file writes one: the whole field a decimal, finite.
bool read_number(const char* field, double& value) {
  if (!is_decimal(field)) {
    return false;
  }
  value = std::strtod(field, nullptr);
  return std::isfinite(value);
}

bool valid_key(const char* key) {
  const std::size_t length = std::strlen(key);
  if (length == 0 || length > static_cast<std::size_t>(material_key_most)) {
    return false;
  }
  for (const char* c = key; *c != '\0'; ++c) {
    const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
    if (!letter && !(*c >= '0' && *c <= '9') && *c != '-') {
      return false;
    }
  }
  return true;
}

bool valid_name(const char* name) {
  const std::size_t length = std::strlen(name);
  if (length == 0 || length > static_cast<std::size_t>(material_name_most)) {
    return false;
  }
  for (const char* c = name; *c != '\0'; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x20 || byte == 0x7f) {
      return false;
    }
  }
  return true;
}

// The band a line's numbers give, or why they give none.
BandRead read_band(const char* const (&fields)[shop_line_most_fields], MaterialBand& band) {
  double numbers[band_numbers];
  for (int i = 0; i < band_numbers; ++i) {
    if (!read_number(fields[2 + i], numbers[i])) {
      return {BandFault::not_a_number, static_cast<BandNumber>(i)};
    }
  }
  band = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
  if (!(band.tensile_a > 0)) {
    return {BandFault::tensile_a_not_positive};
  }
  if (!(band.tensile_m >= 0 && band.tensile_m < 1)) {
    return {BandFault::tensile_m_out_of_range};
  }
  if (!(band.wire_from > 0 && band.wire_to > band.wire_from)) {
    return {BandFault::range_not_rising};
  }
  if (!(band.modulus > 0)) {
    return {BandFault::modulus_not_positive};
  }
  const char* shear_modulus = fields[shop_line_fields];
  if (shear_modulus != nullptr && *shear_modulus != '\0' && !read_number(shear_modulus, band.shear_modulus)) {
    return {BandFault::not_a_number, BandNumber::shear_modulus};
  }
  return {};
}

// A line's allowable stress at solid, as a share of S(d); 0 where it has
// none, below 0 for a number that is none.
double allowable_share_of(const char* field) {
  double percent = 0;
  if (field == nullptr || *field == '\0') {
    return 0;
  }
  return read_number(field, percent) ? percent / 100 : -1;
}

BandFault implausible_spring(const MaterialBand& band, MaterialUnits units, double allowable) {
  const bool inch = units == MaterialUnits::inch;
  const double least = inch ? shear_modulus_least_mpsi : shear_modulus_least_gpa;
  const double most = inch ? shear_modulus_most_mpsi : shear_modulus_most_gpa;
  if (band.shear_modulus != 0 &&
      !(band.shear_modulus >= least && band.shear_modulus <= most && band.shear_modulus < band.modulus)) {
    return BandFault::shear_modulus_implausible;
  }
  if (allowable != 0 && !(allowable > 0 && allowable <= 1)) {
    return BandFault::allowable_out_of_range;
  }
  return BandFault::none;
}

// Whether a band's modulus, and its strain S(d)/E at both ends (S falls as
// d grows, so its ends bound it), are those of a spring's wire.
BandFault implausible(const MaterialBand& band, MaterialUnits units) {
  const bool inch = units == MaterialUnits::inch;
  const double least = inch ? modulus_least_mpsi : modulus_least_gpa;
  const double most = inch ? modulus_most_mpsi : modulus_most_gpa;
  if (!(band.modulus >= least && band.modulus <= most)) {
    return BandFault::modulus_implausible;
  }
  // kpsi over Mpsi, or MPa over GPa: a thousandth.
  for (const double d : {band.wire_from, band.wire_to}) {
    const double strain = band.tensile_a / power(d, band.tensile_m) / band.modulus / 1000;
    if (!(strain >= strain_least && strain <= strain_most)) {
      return BandFault::strain_implausible;
    }
  }
  return BandFault::none;
}

// Whether a band may join the shop: the next of the last material's, or
// the first of a new key.
BandFault place_of(const ShopMaterials& shop, const char* key, const MaterialBand& band, bool& next_band) {
  const Material* last = shop.material_count == 0 ? nullptr : &shop.materials[shop.material_count - 1];
  next_band = last != nullptr && std::strcmp(last->key, key) == 0;
  if (next_band) {
    return band.wire_from != last->bands[last->band_count - 1].wire_to ? BandFault::band_apart : BandFault::none;
  }
  for (int i = 0; i < shop.material_count; ++i) {
    if (std::strcmp(shop.keys[i], key) == 0) {
      return BandFault::key_apart;
    }
    if (same_text_any_case(shop.keys[i], key)) {
      return BandFault::key_case_twin;  // a key is found in any case: two would be one
    }
  }
  return shop.material_count == shop_most_materials ? BandFault::too_many_materials : BandFault::none;
}

void copy_text(char* to, std::size_t size, const char* text) {
  const std::size_t length = std::strlen(text);
  const std::size_t kept = length < size ? length : size - 1;
  std::memcpy(to, text, kept);
  to[kept] = '\0';
}

}  // namespace

BandRead add_shop_band(ShopMaterials& shop, const char* const (&fields)[shop_line_most_fields], MaterialUnits units) {
  const char* key = fields[0];
  const char* name = fields[1];
  if (!valid_key(key)) {
    return {BandFault::bad_key};
  }
  if (!valid_name(name)) {
    return {BandFault::bad_name};
  }
  MaterialBand band{};
  if (const BandRead read = read_band(fields, band); read.fault != BandFault::none) {
    return read;
  }
  if (const BandFault fault = implausible(band, units); fault != BandFault::none) {
    return {fault};
  }
  const double allowable = allowable_share_of(fields[shop_line_fields + 1]);
  if (allowable < 0) {
    return {BandFault::not_a_number, BandNumber::allowable};
  }
  if (const BandFault fault = implausible_spring(band, units, allowable); fault != BandFault::none) {
    return {fault};
  }
  bool next_band = false;
  if (const BandFault fault = place_of(shop, key, band, next_band); fault != BandFault::none) {
    return {fault};
  }
  if (shop.band_count == shop_most_bands) {
    return {BandFault::too_many_bands};
  }
  shop.bands[shop.band_count] = band;
  if (next_band) {
    ++shop.materials[shop.material_count - 1].band_count;
  } else {
    const int i = shop.material_count++;
    copy_text(shop.keys[i], sizeof shop.keys[i], key);
    copy_text(shop.names[i], sizeof shop.names[i], name);
    shop.materials[i] = {shop.keys[i], shop.names[i],       "", units, &shop.bands[shop.band_count], 1, shop.source,
                         false,        WireType::music_wire};
  }
  // A material's allowable is its first line's that gives one.
  Material& material = shop.materials[shop.material_count - 1];
  material.allowable_share = material.allowable_share == 0 ? allowable : material.allowable_share;
  ++shop.band_count;
  return {};
}

}  // namespace mandrel
