// The floating-point directives (e, E, f, F, g and G) written from the
// value's exact decimal digits, with every flag, width and precision the
// printing format takes, character for character as the C formatter writes
// them in the classic locale.
#pragma once

#include <cstddef>

#include "print/printing_format.hpp"

namespace console_io::detail {

// Writes the text and its end into text; returns the length, or 0 (and an
// empty text) when it does not fit in capacity.
std::size_t write_float_directive(const Directive& directive, double value, char* text, std::size_t capacity);

}  // namespace console_io::detail
