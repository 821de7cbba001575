// A shop's lines into its store: each line's band, or the reason it gives
// none, and a material's bands kept together.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.hpp"
#include "engine/shop_materials.hpp"

namespace {

using mandrel::BandFault;
// A line's fields; those not written (a spring's G and allowable) are none.
using Fields = const char* const[mandrel::shop_line_most_fields];

struct LineCase {
  const char* name;
  Fields fields;
  BandFault fault;
};

class ShopLines : public ::testing::TestWithParam<LineCase> {};

// Each line after a first band of "brass" from 0.01 to 0.1 in.
TEST_P(ShopLines, GiveABandOrWhyNot) {
  const LineCase& c = GetParam();
  mandrel::ShopMaterials shop;
  Fields first = {"brass", "brass", "100", "0.1", "0.01", "0.1", "15"};
  ASSERT_EQ(mandrel::add_shop_band(shop, first, mandrel::MaterialUnits::inch).fault, BandFault::none);
  const int bands = shop.band_count;
  EXPECT_EQ(mandrel::add_shop_band(shop, c.fields, mandrel::MaterialUnits::inch).fault, c.fault);
  EXPECT_EQ(shop.band_count, bands + (c.fault == BandFault::none ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ShopLines,
    ::testing::Values(
        LineCase{"next_band", {"brass", "brass", "90", "0.1", "0.1", "0.3", "15"}, BandFault::none},
        LineCase{"new_key", {"bronze", "bronze", "90", "0", "0.1", "0.3", "15"}, BandFault::none},
        LineCase{"bad_key", {"my brass", "b", "90", "0.1", "0.1", "0.3", "15"}, BandFault::bad_key},
        LineCase{"letter_in_a_number", {"b", "b", "1O0", "0.1", "0.1", "0.3", "15"}, BandFault::not_a_number},
        LineCase{"m_of_one", {"b", "b", "90", "1", "0.1", "0.3", "15"}, BandFault::tensile_m_out_of_range},
        LineCase{"gap", {"brass", "brass", "90", "0.1", "0.2", "0.3", "15"}, BandFault::band_apart},
        LineCase{"zero_modulus", {"b", "b", "90", "0.1", "0.1", "0.3", "0"}, BandFault::modulus_not_positive},
        // Decimals only, as the file documents them.
        LineCase{"hexadecimal", {"b", "b", "0x1p8", "0.1", "0.1", "0.3", "15"}, BandFault::not_a_number},
        LineCase{"infinity", {"b", "b", "inf", "0.1", "0.1", "0.3", "15"}, BandFault::not_a_number},
        LineCase{"exponent_without_digits", {"b", "b", "9e", "0.1", "0.1", "0.3", "15"}, BandFault::not_a_number},
        LineCase{"a_point_alone", {"b", "b", ".", "0.1", "0.1", "0.3", "15"}, BandFault::not_a_number},
        LineCase{"decimals_written_every_way", {"b", "b", "+9.e1", ".1", "1e-1", "3E-1", "15."}, BandFault::none},
        // Values no spring wire has: a modulus in the other unit, a strain
        // beyond the elastic range at either end of the band.
        LineCase{"modulus_in_gpa", {"b", "b", "90", "0.1", "0.1", "0.3", "103"}, BandFault::modulus_implausible},
        LineCase{"modulus_too_small", {"b", "b", "90", "0.1", "0.1", "0.3", "4.9"}, BandFault::modulus_implausible},
        LineCase{"strain_too_large", {"b", "b", "1e308", "0.1", "0.1", "0.3", "30"}, BandFault::strain_implausible},
        LineCase{"strain_too_small", {"b", "b", "1", "0", "0.1", "0.3", "30"}, BandFault::strain_implausible},
        LineCase{"strain_too_large_at_the_thin_end",
                 {"b", "b", "200", "0.9", "0.001", "0.3", "30"},
                 BandFault::strain_implausible},
        // A spring's numbers, where the file has them: G below E and within
        // its range, the allowable a share of S(d).
        LineCase{"with_g_and_allowable", {"b", "b", "90", "0.1", "0.1", "0.3", "15", "6", "35"}, BandFault::none},
        LineCase{"g_not_a_number", {"b", "b", "90", "0.1", "0.1", "0.3", "15", "x", ""}, BandFault::not_a_number},
        LineCase{
            "g_above_e", {"b", "b", "90", "0.1", "0.1", "0.3", "15", "16", ""}, BandFault::shear_modulus_implausible},
        LineCase{
            "g_in_gpa", {"b", "b", "90", "0.1", "0.1", "0.3", "30", "79", ""}, BandFault::shear_modulus_implausible},
        LineCase{"allowable_over_100",
                 {"b", "b", "90", "0.1", "0.1", "0.3", "15", "6", "101"},
                 BandFault::allowable_out_of_range},
        // Keys are found in any case: two that differ only so would be one.
        LineCase{"key_in_another_case", {"Brass", "brass", "90", "0.1", "0.1", "0.3", "15"}, BandFault::key_case_twin}),
    testing_support::case_name);

TEST(ShopLines, KeepAMaterialsBandsTogether) {
  mandrel::ShopMaterials shop;
  Fields brass = {"brass", "brass", "700", "0.1", "0.25", "2.5", "103"};
  Fields bronze = {"bronze", "bronze", "620", "0", "2.5", "7.5", "103"};
  Fields brass_again = {"brass", "brass", "620", "0.1", "2.5", "7.5", "103"};
  ASSERT_EQ(mandrel::add_shop_band(shop, brass, mandrel::MaterialUnits::si).fault, BandFault::none);
  ASSERT_EQ(mandrel::add_shop_band(shop, bronze, mandrel::MaterialUnits::si).fault, BandFault::none);
  EXPECT_EQ(mandrel::add_shop_band(shop, brass_again, mandrel::MaterialUnits::si).fault, BandFault::key_apart);
  EXPECT_EQ(shop.material_count, 2);
  EXPECT_STREQ(shop.materials[1].key, "bronze");
  EXPECT_EQ(shop.materials[1].units, mandrel::MaterialUnits::si);
}

}  // namespace
