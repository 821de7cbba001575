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
// A line may go on with a spring's two numbers, G in E's unit and the
// allowable stress at solid in per cent of S(d); empty where the file's
// header names neither.
enum class BandNumber : std::uint8_t { tensile_a, tensile_m, wire_from, wire_to, modulus, shear_modulus, allowable };
inline constexpr int band_numbers = 5;
inline constexpr int shop_line_fields = 2 + band_numbers;
inline constexpr int spring_numbers_of_a_line = 2;
inline constexpr int shop_line_most_fields = shop_line_fields + spring_numbers_of_a_line;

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
  modulus_implausible,        // E outside 5 to 50 Mpsi (35 to 350 GPa): likely in the other unit
  shear_modulus_implausible,  // G outside 2 to 20 Mpsi (14 to 140 GPa), or not below E
  allowable_out_of_range,     // not above 0 and at most 100 per cent
  strain_implausible,         // S(d)/E outside 1e-4 to 0.05 somewhere in the band
  key_case_twin,              // a key that differs from an earlier one only in case
  key_apart,                  // a key's bands do not follow one another
  band_apart,                 // a band does not start where the last ended
  too_many_materials,         // more than shop_most_materials
  too_many_bands,             // more than shop_most_bands
};

struct BandRead {
  BandFault fault = BandFault::none;
  BandNumber number = BandNumber::tensile_a;  // the number at fault, for not_a_number
};

// The plausible moduli: the stiffest and softest spring metals lie well
// inside them (steels near 30 Mpsi, bronzes near 15), and a value in the
// other unit lies outside (30 Mpsi is 207 GPa; 207 read as Mpsi is 1,430 GPa).
inline constexpr double modulus_least_mpsi = 5;
inline constexpr double modulus_most_mpsi = 50;
inline constexpr double modulus_least_gpa = 35;
inline constexpr double modulus_most_gpa = 350;
// The plausible elastic strain at a wire's tensile strength, S(d)/E: the
// table's materials lie from 0.005 to 0.02; below 1e-4 or above 0.05 no
// wire springs as a spring must (a unit slipped by a thousand, or a
// number typed wrong).
inline constexpr double strain_least = 1e-4;
inline constexpr double strain_most = 0.05;

// G's plausible range: half to twice the spring metals' (bronzes near 6
// Mpsi, steels near 11.5), and below E as every metal's is.
inline constexpr double shear_modulus_least_mpsi = 2;
inline constexpr double shear_modulus_most_mpsi = 20;
inline constexpr double shear_modulus_least_gpa = 14;
inline constexpr double shear_modulus_most_gpa = 140;

// One line's fields, trimmed, into the shop: a material's band, or its
// first; the spring's two numbers empty (or null) where the file has none.
// The shop is left as it was for a line refused.
BandRead add_shop_band(ShopMaterials& shop, const char* const (&fields)[shop_line_most_fields], MaterialUnits units);

}  // namespace mandrel
