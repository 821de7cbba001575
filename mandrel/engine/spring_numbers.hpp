// The spring itself, once its wire, its mean diameter and its mandrel are
// known: its rate, coils, solid height and pitch, the turns to wind on the
// mandrel, the wire's length, its stress at solid against what the
// material allows, under a load, and whether it buckles.
//
// In one system of units throughout: lengths in inches, forces in lbf and
// moduli and stresses in psi; or lengths in mm, forces in N and moduli and
// stresses in MPa (N/mm^2). The formulas are the textbook's (Shigley's
// Mechanical Engineering Design, chapter 10): they hold for a round wire
// coiled at an index of about 4 to 12, ends as named, loaded along its
// axis; the rate within a few per cent of a measured one, as G and the
// active coils are known.
#pragma once

#include <cstdint>

namespace mandrel {

// How a compression spring's ends are made.
enum class SpringEnds : std::uint8_t { closed_ground, closed, plain_ground, plain };

// The end type a name gives, in any case: "closed-ground", "closed",
// "plain-ground" or "plain"; false for none of them.
bool spring_ends_named(const char* name, SpringEnds& ends);

struct SpringShape {
  double wire = 0;          // d
  double mean = 0;          // D, free
  double active_coils = 0;  // Na
  double free_length = 0;   // L0
  SpringEnds ends = SpringEnds::closed_ground;
  bool has_load = false;
  double load = 0;  // F
};

// What the wire brings: its moduli, its minimum tensile strength at its
// size, and the share of it the stress at solid may reach (0: unknown).
struct SpringWire {
  double shear_modulus = 0;  // G
  double modulus = 0;        // E
  double strength = 0;       // S(d)
  double allowable_share = 0;
};

struct SpringNumbers {
  double spring_index = 0;   // C = D / d
  double rate = 0;           // k = G d^4 / (8 D^3 Na)
  double total_coils = 0;    // Nt
  double solid_height = 0;   // Ls
  double pitch = 0;          // p, from the free length
  double turns_to_wind = 0;  // Nt D / Dw
  double wire_length = 0;    // pi D Nt
  double bergstrasser = 0;   // K_B = (4C + 2) / (4C - 3)
  double solid_force = 0;    // k (L0 - Ls)
  double solid_stress = 0;   // K_B 8 F D / (pi d^3) at solid
  double solid_share = 0;    // of S(d)
  bool over_allowable = false;
  // Under the load, when one is given and it does not close the spring.
  bool load_past_solid = false;
  double deflection = 0;
  double loaded_length = 0;
  double load_stress = 0;
  // Between flat parallel plates (end constant 0.5): stable below this free length.
  double buckling_length = 0;
  bool buckles = false;
};

// Why a spring has no numbers.
enum class SpringFault : std::uint8_t { none, too_few_coils, free_length_at_solid, negative_load, not_finite };

struct SpringOutcome {
  SpringFault fault = SpringFault::none;
  SpringNumbers numbers;
};

// The total coils and the solid height of Na active coils of wire d, by
// the end type.
double total_coils_of(SpringEnds ends, double active_coils);
double solid_height_of(SpringEnds ends, double wire, double active_coils);

// The spring's numbers, with the mandrel it is wound on (its coil then at
// Dw = mandrel + d). A coil count below 1, a free length at or below solid,
// a load below 0 (a compression spring is pressed, never pulled: a pull
// would give a length above the free one and a stress of the wrong sign),
// or a number that is not finite gives its fault instead.
SpringOutcome spring_numbers(const SpringShape& shape, const SpringWire& wire, double mandrel_diameter);

}  // namespace mandrel
