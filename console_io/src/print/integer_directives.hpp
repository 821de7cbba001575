// The integer directives (d, i, u, o, x, X and c) written from the value's
// own digits, with every flag, width and precision the printing format
// takes, character for character as the C formatter writes them.
#pragma once

#include <cstddef>

#include "print/printing_format.hpp"

namespace console_io::detail {

// The argument as the C formatter would take it: for d and i the value, as
// its sign and magnitude; for o, u, x and X the slot's bits, as the
// magnitude; for c the character's code, as the magnitude. Writes the text
// and its end into text; returns the length, or 0 (and nothing) when it
// does not fit in capacity.
std::size_t write_integer_directive(const Directive& directive, bool negative, unsigned long long magnitude, char* text,
                                    std::size_t capacity);

}  // namespace console_io::detail
