// The value printer behind vpr, for callers that have classified the
// specification already.
#pragma once

#include <cstdint>

#include "numbers/value_conversion.hpp"
#include "print/output_text.hpp"
#include "print/printing_format.hpp"

namespace console_io::detail {

// vpr's work after cf, into out: code is spec's conversion type code, 0 to
// 9. False, with nothing written, when vpr refuses the specification.
bool print_classified(const char* label, const void* slot, const char* spec, std::int8_t code, OutputText& out);

// The same for a number of the slot's type, with its code's printing row:
// a float, a double, or any integer slot's content.
template <typename Value>
bool print_value(const char* label, Value value, const char* spec, const PrintingRow& row, OutputText& out);

// What vpr writes when it refuses a specification.
void refuse_print(OutputText& out);

}  // namespace console_io::detail
