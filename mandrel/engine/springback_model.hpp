// Springback from the wire's strength, for a wire of known material and
// size where the chart knows only two wires and the spring index.
//
// A round wire of diameter d bent round a mandrel, its axis on a circle of
// diameter Dw (the mandrel's diameter plus d), is strained y 2/Dw at a
// distance y from its axis. With s the wire's flow stress over its Young's
// modulus, it yields outside an elastic core of half-height s Dw / 2, or
// beta = s Dw / d of the wire's radius. Let go, it unbends elastically by
// the moment it was held with: M = f(beta) Mp, where Mp = sigma d^3 / 6 is
// the fully plastic moment and f(beta) = M / Mp that of a round section
// with an elastic core of half-height beta (radius 1):
//
//   I1 = (c/8)(2c^2 - 1) sqrt(1 - c^2) + asin(c)/8,  I2 = (1 - c^2)^1.5 / 3,
//   f = 3 (I1/c + I2),  c = beta;  f(0) = 1, f(1) = 3 pi / 16.
//
// The change of curvature M / (E I), with I = pi d^4 / 64, gives the
// spring's mean diameter D:
//
//   1/D = 1/Dw - K f(beta) s / d,   K = 16 / (3 pi),
//
// or, with phi(beta) = K beta f(beta) = 3 K (I1 + beta I2), D = Dw / (1 -
// phi(beta)). phi rises from 0 to 1 as beta goes from 0 to 1, with
// phi'(beta) = 3 K I2 = K (1 - beta^2)^1.5, and falls in its slope
// (concave): at beta = 1 the wire has only flexed, and springs back
// straight. So the spring a coil winds is the formula itself, and the coil
// for a spring, or the s of a trial winding, is the root of a rising
// concave function, which Newton's method approaches from below without
// overshooting (the tangent lies above the curve) until it stops rising,
// at the last bit.
//
// How far to trust it: the flow stress is taken as a fixed fraction of the
// handbook's minimum tensile strength (see materials.hpp), fitted on the
// music-wire chart; the material is taken as perfectly plastic (no work
// hardening) and the wire as a straight beam (the coil's curvature is not
// felt across the section, fair above an index of about 4). Against the
// charts it holds to 0.6 % of the diameter ratio for music wire and 1.5 %
// for phosphor bronze over indices 5 to 15; the strength of one coil of
// wire differs from the table's by more than that, which a trial winding
// measures.
#pragma once

namespace mandrel {

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double unbending_factor = 16 / (3 * pi);  // K

// f(beta) = M / Mp, for beta from 0 to 1.
double moment_fraction(double beta);

// phi(beta) = K beta f(beta) = 1 - Dw / D, for beta from 0 to 1.
double springback_fraction(double beta);

// 1 - phi(beta) = Dw / D, to its last digits also near beta = 1, where it
// vanishes.
double unsprung_fraction(double beta);

// A coil on the mandrel and the spring it opens to. coils is false when
// there is none: the wire only flexes (beta at 1 or above), or the values
// are no wire or no coil (not positive, not finite).
struct ModelWinding {
  bool coils = false;
  double beta = 0;
  double coil_diameter = 0;  // Dw, the mandrel's diameter plus the wire's
  double mean_diameter = 0;  // D, the spring's
};

// The forward: the coil Dw that opens to a spring of mean diameter D, for
// a wire of diameter d and strain s; every spring above 0 has one.
ModelWinding coil_for_spring(double strain, double wire_diameter, double mean_diameter);

// The reverse: the spring a coil of diameter Dw opens to.
ModelWinding spring_for_coil(double strain, double wire_diameter, double coil_diameter);

// The s of a wire whose coil Dw opened to a spring of mean diameter D;
// not a number when no s does (D not above Dw).
double strain_of_winding(double wire_diameter, double coil_diameter, double mean_diameter);

}  // namespace mandrel
