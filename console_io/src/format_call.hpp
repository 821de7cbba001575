// The one place where a composed directive is handed to the C formatter.
// Every directive that reaches it has been taken apart and checked against
// the argument's kind (printing_format.hpp), which is what a literal format
// would have let the compiler check.
#pragma once

#include <cstddef>
#include <cstdio>

namespace console_io::detail {

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif

template <typename Argument>
int format_into(char* text, std::size_t size, const char* checked_directive, Argument argument) {
  return std::snprintf(text, size, checked_directive, argument);
}

template <typename Argument>
int format_onto(std::FILE* stream, const char* checked_directive, Argument argument) {
  return std::fprintf(stream, checked_directive, argument);
}

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

}  // namespace console_io::detail
