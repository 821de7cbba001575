// The two functions of the springback model beyond arithmetic and the
// square root: a power and the arcsine, by their series.
//
// mandrel needs nothing but the C library when it runs. The maths library
// would be one more shared library for the loader to map and resolve at
// every start (some 22,000 instructions, far more than a whole
// calculation) for these two functions, so they are worked out here, to
// within a few units in the last place of a double.
#pragma once

namespace mandrel {

// x^y for x above 0 and finite, as exp(y ln x); 0 or infinity where the
// result leaves the range of a double. Not a number for any other x.
double power(double x, double y);

// The arcsine of x from 0 to 1, in radians (0 to pi/2); not a number
// outside them.
double arcsine(double x);

}  // namespace mandrel
