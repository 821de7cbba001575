// A shop's lines into its store: each line's band, or the reason it gives
// none, and a material's bands kept together.
#include <gtest/gtest.h>

#include <ostream>

#include "case_name.hpp"
#include "engine/shop_materials.hpp"

namespace {

using mandrel::BandFault;
using Fields = const char* const[mandrel::shop_line_fields];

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
        LineCase{"zero_modulus", {"b", "b", "90", "0.1", "0.1", "0.3", "0"}, BandFault::modulus_not_positive}),
    testing_support::case_name);

TEST(ShopLines, KeepAMaterialsBandsTogether) {
  mandrel::ShopMaterials shop;
  Fields brass = {"brass", "brass", "100", "0.1", "0.01", "0.1", "15"};
  Fields bronze = {"bronze", "bronze", "90", "0", "0.1", "0.3", "15"};
  Fields brass_again = {"brass", "brass", "90", "0.1", "0.1", "0.3", "15"};
  ASSERT_EQ(mandrel::add_shop_band(shop, brass, mandrel::MaterialUnits::si).fault, BandFault::none);
  ASSERT_EQ(mandrel::add_shop_band(shop, bronze, mandrel::MaterialUnits::si).fault, BandFault::none);
  EXPECT_EQ(mandrel::add_shop_band(shop, brass_again, mandrel::MaterialUnits::si).fault, BandFault::key_apart);
  EXPECT_EQ(shop.material_count, 2);
  EXPECT_STREQ(shop.materials[1].key, "bronze");
  EXPECT_EQ(shop.materials[1].units, mandrel::MaterialUnits::si);
}

}  // namespace
