// The springback model: its moment fraction at the ends, the forward and
// the reverse as each other's inverse, the end where the wire only flexes,
// the calibration recomputed, and the model held against both charts.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/calculation.hpp"
#include "engine/materials.hpp"
#include "engine/springback.hpp"
#include "engine/springback_model.hpp"

namespace {

using mandrel::coil_for_spring;
using mandrel::ModelWinding;
using mandrel::spring_for_coil;

TEST(MomentFraction, IsOneFullyPlasticAndThreePiOverSixteenAtTheElasticEnd) {
  EXPECT_EQ(mandrel::moment_fraction(0), 1);
  EXPECT_NEAR(mandrel::moment_fraction(1e-9), 1, 1e-15);
  EXPECT_NEAR(mandrel::moment_fraction(1), 3 * mandrel::pi / 16, 1e-15);
  EXPECT_NEAR(mandrel::springback_fraction(1), 1, 1e-15);
  EXPECT_EQ(mandrel::springback_fraction(0), 0);
  // Between, f falls and phi rises; near 0, f = 1 - beta^2 / 2 + ...
  double f = 1;
  double phi = 0;
  for (int i = 1; i <= 1000; ++i) {
    const double beta = i / 1000.0;
    EXPECT_LT(mandrel::moment_fraction(beta), f) << beta;
    EXPECT_GT(mandrel::springback_fraction(beta), phi) << beta;
    f = mandrel::moment_fraction(beta);
    phi = mandrel::springback_fraction(beta);
  }
  EXPECT_NEAR(mandrel::moment_fraction(0.01), 1 - 0.01 * 0.01 / 2, 1e-8);
}

// 1 - phi by its series near beta = 1 meets the difference where the two
// change over (w = 1/2), and goes to 0 as 16 w^5 / (15 pi).
TEST(MomentFraction, WhatIsLeftOfTheCoilVanishesAsTheFifthPowerNearTheElasticEnd) {
  for (const double w : {0.49, 0.5, 0.51, 0.6}) {
    const double beta = std::sqrt(1 - w * w);
    EXPECT_NEAR(mandrel::unsprung_fraction(beta), 1 - mandrel::springback_fraction(beta), 1e-15) << w;
  }
  for (const double w : {1e-2, 1e-4, 1e-6}) {
    const double beta = std::sqrt(1 - w * w);
    const double w_exact = std::sqrt((1 - beta) * (1 + beta));
    EXPECT_NEAR(mandrel::unsprung_fraction(beta) / (16 * std::pow(w_exact, 5) / (15 * mandrel::pi)), 1, 1e-3) << w;
  }
}

// Over wires, strains and indices far wider than springs: the spring that
// the forward's coil opens to is the spring asked for, to rounding.
TEST(Model, ForwardAndReverseAreEachOthersInverse) {
  double worst = 0;
  for (const double strain : {1e-4, 0.003, 0.009, 0.02, 0.05}) {
    for (const double wire : {0.004, 0.04, 0.5, 12.0}) {
      // Quarters of an index to 60, then every tenth of a decade to 1.5
      // million, where the root lies so near beta = 1 that Newton's steps
      // each gain only a fraction: a solver cut short (8 steps) is seen
      // from 60,000 on.
      for (int step = 4; step <= 284; ++step) {
        const double index = step <= 240 ? step / 4.0 : 60 * std::pow(10.0, (step - 240) / 10.0);
        const double mean = index * wire;
        const ModelWinding forward = coil_for_spring(strain, wire, mean);
        ASSERT_TRUE(forward.coils) << strain << " " << wire << " " << index;
        EXPECT_LT(forward.coil_diameter, mean);
        EXPECT_LT(forward.beta, 1);
        const ModelWinding reverse = spring_for_coil(strain, wire, forward.coil_diameter);
        ASSERT_TRUE(reverse.coils);
        worst = std::fmax(worst, std::fabs(reverse.mean_diameter / mean - 1));
      }
    }
  }
  EXPECT_LT(worst, 1e-13);
}

TEST(Model, TheWireOnlyFlexesFromBetaOne) {
  const double strain = 0.01;
  const double wire = 0.1;
  const double coil = wire / strain;  // beta = 1
  EXPECT_FALSE(spring_for_coil(strain, wire, coil).coils);
  EXPECT_FALSE(spring_for_coil(strain, wire, 2 * coil).coils);
  const ModelWinding just_below = spring_for_coil(strain, wire, coil * (1 - 1e-6));
  ASSERT_TRUE(just_below.coils);
  EXPECT_GT(just_below.mean_diameter, 1e3 * coil);
  // No wire, no coil, no strain: nothing.
  for (const double bad : std::initializer_list<double>{0.0, -0.1, INFINITY, NAN}) {
    EXPECT_FALSE(spring_for_coil(strain, bad, 1).coils) << bad;
    EXPECT_FALSE(spring_for_coil(strain, wire, bad).coils) << bad;
    EXPECT_FALSE(spring_for_coil(bad, wire, 1).coils) << bad;
    EXPECT_FALSE(coil_for_spring(strain, bad, 1).coils) << bad;
    EXPECT_FALSE(coil_for_spring(strain, wire, bad).coils) << bad;
    EXPECT_FALSE(coil_for_spring(bad, wire, 1).coils) << bad;
  }
}

TEST(Model, ATrialsStrainIsTheStrainThatWoundIt) {
  for (const double strain : {0.002, 0.009, 0.03}) {
    for (const double index : {3.0, 8.0, 15.0, 40.0}) {
      const double wire = 0.05;
      const ModelWinding forward = coil_for_spring(strain, wire, index * wire);
      EXPECT_NEAR(mandrel::strain_of_winding(wire, forward.coil_diameter, index * wire) / strain, 1, 1e-12)
          << strain << " " << index;
    }
  }
  EXPECT_TRUE(std::isnan(mandrel::strain_of_winding(0.05, 1, 1)));
  EXPECT_TRUE(std::isnan(mandrel::strain_of_winding(0.05, 1, 0.9)));
}

// The ratio a material's model gives at an index, and the chart's.
double model_ratio(const mandrel::Springback& springback, double wire, double index) {
  return mandrel::mandrel_for(springback, wire, mandrel::SpringDiameter::mean, index * wire).diameter_ratio;
}
double chart_ratio(mandrel::WireType wire_type, double index) {
  const mandrel::RatioLine line = mandrel::ratio_line(wire_type);
  return line.intercept + line.slope * index;
}

const mandrel::Material& material(const char* key) { return *mandrel::find_material(nullptr, key).material; }

// The worst relative difference of the ratios over indices 5 to 15.
double worst_against_the_chart(const char* key, mandrel::WireType wire_type, double wire) {
  const mandrel::Springback springback = mandrel::material_springback(material(key), wire, false);
  double worst = 0;
  for (int i = 0; i <= 100; ++i) {
    const double index = 5 + i / 10.0;
    worst = std::fmax(worst, std::fabs(model_ratio(springback, wire, index) / chart_ratio(wire_type, index) - 1));
  }
  return worst;
}

TEST(Model, HoldsToTheMusicWireChartForWiresOfThirtyToFortyThousandths) {
  for (const double wire : {0.030, 0.032, 0.033, 0.035, 0.038, 0.040}) {
    EXPECT_LT(worst_against_the_chart("music", mandrel::WireType::music_wire, wire), 0.006) << wire;
  }
}

TEST(Model, HoldsToThePhosphorBronzeChartForWiresOfThirtyToSixtyThousandths) {
  for (const double wire : {0.03, 0.04, 0.05, 0.06}) {
    EXPECT_LT(worst_against_the_chart("phosphor-bronze", mandrel::WireType::phosphor_bronze, wire), 0.015) << wire;
  }
}

// k recomputed: the least-squares fit of sigma = k S(d) to the music-wire
// chart line over indices 5 to 15 (each index's springback, 1 - ratio,
// relative to the chart's, integrated by Simpson's rule), at d = 0.040 in
// with A228's A and m and E = 29.0 Mpsi.
double misfit(double k) {
  constexpr double wire = 0.040;
  const double strain = k * 201 / std::pow(wire, 0.145) / (1000 * 29.0);
  mandrel::Springback springback = mandrel::material_springback(material("music"), wire, false);
  springback.strain = strain;
  constexpr int intervals = 200;
  double sum = 0;
  for (int i = 0; i <= intervals; ++i) {
    const double index = 5 + 10.0 * i / intervals;
    const double off =
        (1 - model_ratio(springback, wire, index)) / (1 - chart_ratio(mandrel::WireType::music_wire, index)) - 1;
    const double weight = i == 0 || i == intervals ? 1 : i % 2 == 1 ? 4 : 2;
    sum += weight * off * off;
  }
  return sum;
}

TEST(Model, ItsFlowStressFactorIsTheFitToTheChart) {
  EXPECT_EQ(material("music").bands[1].modulus, 29.0);  // the band of 0.040 in
  double low = 0.5;
  double high = 1.5;
  while (high - low > 1e-7) {
    const double a = low + (high - low) / 3;
    const double b = high - (high - low) / 3;
    if (misfit(a) < misfit(b)) {
      high = b;
    } else {
      low = a;
    }
  }
  const double k = (low + high) / 2;
  EXPECT_EQ(std::round(k * 1000) / 1000, mandrel::flow_stress_factor) << k;
}

// The chart's example spring, 0.1 in music wire at 1 in: a larger mandrel
// than the chart's (the chart is a wire of 0.03 to 0.04 in), and 5 % of
// tensile strength either side moves it by about 0.007 in.
TEST(Model, GivesTheMusicWireExample) {
  const mandrel::Springback springback = mandrel::material_springback(material("music"), 0.1, false);
  const double mandrel = mandrel::mandrel_for(springback, 0.1, mandrel::SpringDiameter::inside, 1).mandrel_diameter;
  EXPECT_NEAR(mandrel, 0.8425, 5e-5);
  const double stronger =
      mandrel::mandrel_for(mandrel::with_factor(springback, 1.05), 0.1, mandrel::SpringDiameter::inside, 1)
          .mandrel_diameter;
  EXPECT_NEAR(stronger, 0.8358, 5e-5);
  // In millimetres the same wire and spring give the same mandrel.
  const mandrel::Springback metric = mandrel::material_springback(material("music"), 2.54, true);
  EXPECT_NEAR(mandrel::mandrel_for(metric, 2.54, mandrel::SpringDiameter::inside, 25.4).mandrel_diameter / 25.4,
              mandrel, 1e-12);
}

}  // namespace
