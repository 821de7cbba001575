// A shop's own materials, from the lines of its file once they are read
// and split: each line a band of a material's wire sizes, checked and
// added to the caller's store. Opening and reading the file, and what is
// said of a line refused, are the front end's.
#pragma once

#include <cstdint>

#include "materials.hpp"

namespace mandrel {

// The fields of a line, after the key and the material's name: the
// numbers of a band, in the file's order.
enum class BandNumber : std::uint8_t { tensile_a, tensile_m, wire_from, wire_to, modulus };
inline constexpr int band_numbers = 5;
inline constexpr int shop_line_fields = 2 + band_numbers;

// Why a line gives no band.
enum class BandFault : std::uint8_t {
  none,
  bad_key,       // not 1 to 16 letters, digits or '-'
  bad_name,      // not 1 to 48 characters of text
  not_a_number,  // a number field that is not a finite decimal
  tensile_a_not_positive,
  tensile_m_out_of_range,  // not from 0 to below 1
  range_not_rising,        // the wire range does not rise from above 0
  modulus_not_positive,
  key_apart,           // a key's bands do not follow one another
  band_apart,          // a band does not start where the last ended
  too_many_materials,  // more than shop_most_materials
  too_many_bands,      // more than shop_most_bands
};

struct BandRead {
  BandFault fault = BandFault::none;
  BandNumber number = BandNumber::tensile_a;  // the number at fault, for not_a_number
};

// One line's fields, trimmed, into the shop: a material's band, or its
// first. The shop is left as it was for a line refused.
BandRead add_shop_band(ShopMaterials& shop, const char* const (&fields)[shop_line_fields], MaterialUnits units);

}  // namespace mandrel
