// Small questions asked of a conversion specification's text.
#pragma once

#include <cstring>

namespace console_io::detail {

// The type letter: the earliest of e, E, f, F, g, G in the specification; it
// chooses the conversion of float and double values. Null when there is none.
inline const char* type_letter(const char* spec) { return std::strpbrk(spec, "eEfFgG"); }

}  // namespace console_io::detail
