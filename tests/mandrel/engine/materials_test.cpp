// The materials: the table's strengths and moduli at sample sizes, worked
// out by hand from its A, m and E, joined across the band edges; the
// mandrel rising with the wire at a fixed index, with no step at an edge;
// and the keys as --material takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>

#include "case_name.hpp"
#include "engine/materials.hpp"
#include "engine/springback.hpp"

namespace {

struct StrengthCase {
  const char* name;
  const char* key;
  double wire;      // in
  double strength;  // kpsi, by hand: A / d^m
  double modulus;   // Mpsi
  bool extrapolated;
};

class Strengths : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(Strengths, AreTheTablesFit) {
  const StrengthCase& c = GetParam();
  const mandrel::Material* material = mandrel::find_material(nullptr, c.key).material;
  ASSERT_NE(material, nullptr);
  const mandrel::MaterialWire wire = mandrel::wire_of(*material, c.wire, false);
  EXPECT_NEAR(wire.strength, c.strength, 0.002);
  EXPECT_NEAR(wire.modulus, c.modulus, 1e-6);
  EXPECT_EQ(wire.extrapolated, c.extrapolated);
  EXPECT_NEAR(wire.strain / (0.912 * c.strength / (1000 * c.modulus)), 1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Strengths,
    ::testing::Values(
        // A / d^m worked out: 201 x 0.1^-0.145 = 201 x 1.396368.
        StrengthCase{"music_0_1", "music", 0.1, 280.670, 28.5, false},
        StrengthCase{"music_0_04", "music", 0.04, 320.551, 29.0, false},  // 201 x 1.594782
        // Across an edge the bands are joined over e / 1.05 to 1.05 e, the
        // band above weighing ln(1.05 d / e) / ln(1.05^2): an edge takes
        // the two bands' mean (music's S is one fit, its E steps).
        StrengthCase{"music_at_0_033", "music", 0.033, 329.618, 29.25, false},  // 201 x 1.639893
        // t = ln(1.05 x 0.0331 / 0.033) / ln(1.1025) = 0.531007: E 29.5 - 0.5 t.
        StrengthCase{"music_above_0_033", "music", 0.0331, 329.474, 29.234496, false},  // 201 x 1.639174
        StrengthCase{"music_below_the_zone", "music", 0.0314, 332.002, 29.5, false},    // 201 x 1.651753
        StrengthCase{"music_at_0_125", "music", 0.125, 271.734, 28.25, false},          // 201 x 1.351911
        // Outside the data, the nearest band's fit, said to be extrapolated.
        StrengthCase{"music_beyond", "music", 0.3, 239.339, 28.0, true},                     // 201 x 1.190741
        StrengthCase{"music_below", "music", 0.003, 466.674, 29.5, true},                    // 201 x 2.321760
        StrengthCase{"hard_drawn", "hard-drawn", 0.05, 247.357, 28.7, false},                // 140 x 1.766834
        StrengthCase{"stainless_second_band", "stainless-302", 0.15, 210.813, 28.0, false},  // 128 x 1.646979
        // 0.1 is an edge: the mean of 169 x 1.399587 and 128 x 1.832314.
        StrengthCase{"stainless_first_band", "stainless-302", 0.1, 235.533, 28.0, false},
        // 0.022 is an edge: the mean of 145 and 121 x 1.112785.
        StrengthCase{"bronze_at_0_022", "phosphor-bronze", 0.022, 139.824, 15.0, false},
        // m = 0: 145 kpsi whatever the size in the first band.
        StrengthCase{"bronze_thin", "phosphor-bronze", 0.01, 145, 15.0, false},
        StrengthCase{"bronze_middle", "phosphor-bronze", 0.05, 131.587, 15.0, false},  // 121 x 1.087499
        StrengthCase{"chrome_silicon", "chrome-silicon", 0.2, 240.348, 29.5, false}),  // 202 x 1.189841
    testing_support::case_name);

// At a zone's two ends the joined values are the table's own, to rounding:
// the join starts and ends without a step.
TEST(BandJoins, MeetTheTablesValuesAtTheZonesEnds) {
  const mandrel::Material* materials[mandrel::most_materials];
  const int count = mandrel::all_materials(nullptr, materials);
  for (int i = 0; i < count; ++i) {
    const mandrel::Material& material = *materials[i];
    for (int b = 0; b + 1 < material.band_count; ++b) {
      const mandrel::MaterialBand& below = material.bands[b];
      const mandrel::MaterialBand& above = material.bands[b + 1];
      const double edge = below.wire_to;
      const double low = edge / mandrel::join_zone_ratio;
      const double high = edge * mandrel::join_zone_ratio;
      const mandrel::MaterialWire at_low = mandrel::wire_of(material, low, false);
      const mandrel::MaterialWire at_high = mandrel::wire_of(material, high, false);
      EXPECT_NEAR(at_low.strength / mandrel::band_strength(below, low), 1, 1e-12) << material.key << " " << edge;
      EXPECT_NEAR(at_low.modulus, below.modulus, 1e-12) << material.key << " " << edge;
      EXPECT_NEAR(at_high.strength / mandrel::band_strength(above, high), 1, 1e-12) << material.key << " " << edge;
      EXPECT_NEAR(at_high.modulus, above.modulus, 1e-12) << material.key << " " << edge;
    }
  }
}

// A thicker wire wound to the same spring index needs a larger mandrel:
// over each material's whole range, at indices 5, 10 and 15, on a grid of
// 4,000 diameters fine enough to see inside each join zone.
TEST(BandJoins, LetTheMandrelRiseWithTheWireAtAFixedIndex) {
  const mandrel::Material* materials[mandrel::most_materials];
  const int count = mandrel::all_materials(nullptr, materials);
  constexpr int steps = 4000;
  for (int i = 0; i < count; ++i) {
    const mandrel::Material& material = *materials[i];
    const double from = material.bands[0].wire_from;
    const double to = material.bands[material.band_count - 1].wire_to;
    for (const double index : {5.0, 10.0, 15.0}) {
      double last = 0;
      for (int n = 0; n <= steps; ++n) {
        const double wire = from * std::pow(to / from, static_cast<double>(n) / steps);
        const mandrel::Springback springback = mandrel::material_springback(material, wire, false);
        const double mandrel =
            mandrel::mandrel_for(springback, wire, mandrel::SpringDiameter::mean, index * wire).mandrel_diameter;
        ASSERT_GT(mandrel, last) << material.key << " at index " << index << ", wire " << wire;
        last = mandrel;
      }
    }
  }
}

TEST(Materials, AreFoundByKeyInAnyCaseAndByAnAbbreviationOfOne) {
  EXPECT_STREQ(mandrel::find_material(nullptr, "MUSIC").material->key, "music");
  EXPECT_STREQ(mandrel::find_material(nullptr, "mu").material->key, "music");
  EXPECT_STREQ(mandrel::find_material(nullptr, "Phos").material->key, "phosphor-bronze");
  const mandrel::MaterialMatch chrome = mandrel::find_material(nullptr, "chrome");
  EXPECT_EQ(chrome.material, nullptr);
  EXPECT_TRUE(chrome.ambiguous);
  EXPECT_STREQ(chrome.candidates[0]->key, "chrome-vanadium");
  EXPECT_STREQ(chrome.candidates[1]->key, "chrome-silicon");
  EXPECT_EQ(mandrel::find_material(nullptr, "brass").material, nullptr);
  EXPECT_FALSE(mandrel::find_material(nullptr, "brass").ambiguous);
  EXPECT_EQ(mandrel::find_material(nullptr, "").material, nullptr);
}

TEST(Materials, EachBandStartsWhereTheLastEnded) {
  const mandrel::Material* materials[mandrel::most_materials];
  const int count = mandrel::all_materials(nullptr, materials);
  EXPECT_EQ(count, 7);
  for (int i = 0; i < count; ++i) {
    const mandrel::Material& material = *materials[i];
    for (int b = 0; b < material.band_count; ++b) {
      EXPECT_LT(material.bands[b].wire_from, material.bands[b].wire_to) << material.key;
      if (b > 0) {
        EXPECT_EQ(material.bands[b].wire_from, material.bands[b - 1].wire_to) << material.key;
      }
    }
  }
}

}  // namespace

// What a spring needs of each material: G from Table 10-5 in E's bands,
// joined as E is, and the share of S(d) Table 10-6 allows at solid.
TEST(Materials, HaveTheirShearModulusAndAllowableStress) {
  struct Case {
    const char* key;
    double wire;
    double shear_modulus;
    double allowable_share;
  };
  const Case cases[] = {{"music", 0.02, 12.0, 0.45},
                        {"music", 0.04, 11.85, 0.45},
                        {"music", 0.1, 11.75, 0.45},
                        {"music", 0.2, 11.6, 0.45},
                        {"music", 0.033, (12.0 + 11.85) / 2, 0.45},  // the edge: the bands' mean
                        {"hard-drawn", 0.3, 11.4, 0.45},
                        {"oil-tempered", 0.1, 11.2, 0.50},
                        {"chrome-vanadium", 0.1, 11.2, 0.50},
                        {"chrome-silicon", 0.1, 11.2, 0.50},
                        {"stainless-302", 0.15, 10.0, 0.35},
                        {"phosphor-bronze", 0.05, 6.0, 0.35}};
  for (const Case& c : cases) {
    const mandrel::Material* material = mandrel::find_material(nullptr, c.key).material;
    ASSERT_NE(material, nullptr) << c.key;
    EXPECT_NEAR(mandrel::wire_of(*material, c.wire, false).shear_modulus, c.shear_modulus, 1e-12) << c.key;
    EXPECT_EQ(material->allowable_share, c.allowable_share) << c.key;
  }
}
