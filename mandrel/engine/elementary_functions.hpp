// The functions of the springback model beyond arithmetic and the square
// root: a power, the logarithm and the arcsine, by their series.
//
// mandrel needs nothing but the C library when it runs. The maths library
// would be one more shared library for the loader to map and resolve at
// every start (some 22,000 instructions, far more than a whole
// calculation) for these two functions, so they are worked out here.
#pragma once

namespace mandrel {

// x^y for x above 0 and finite, as exp(y ln x); 0 or infinity where the
// result leaves the range of a double, not a number for any other x.
// Within 2 |y ln x| + 4 units in the last place: the rounding of y ln x
// carries over to the result (for a spring wire's strength, |y ln x| is
// below 5).
double power(double x, double y);

// ln x for x above 0 and finite, within a unit or two in the last place;
// not a number for any other x.
double logarithm(double x);

// The arcsine of x from 0 to 1, in radians (0 to pi/2), within 4 units in
// the last place; not a number outside them.
double arcsine(double x);

}  // namespace mandrel
