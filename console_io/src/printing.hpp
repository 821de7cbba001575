// The value printer behind vpr, for callers that have classified the
// specification already.
#pragma once

#include <cstdint>

namespace console_io::detail {

// vpr's work after cf: code is spec's conversion type code, 0 to 9.
void print_classified(const char* label, const void* slot, const char* spec, std::int8_t code);

}  // namespace console_io::detail
