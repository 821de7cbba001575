// The value printer behind vpr, for callers that have classified the
// specification already.
#pragma once

#include <cstddef>
#include <cstdint>

namespace console_io::detail {

// vpr's work after cf: code is spec's conversion type code, 0 to 9.
void print_classified(const char* label, const void* slot, const char* spec, std::int8_t code);

// The text vpr writes for a number without a label, into text instead of
// stdout; its length, or 0 when vpr would refuse it, when it is a string
// or when it does not fit, and then print_classified says what vpr says.
std::size_t show_classified_into(char* text, std::size_t capacity, const void* slot, const char* spec,
                                 std::int8_t code);

}  // namespace console_io::detail
