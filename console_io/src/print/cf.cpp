/*
 * Classifies a spec; a negative code prints an error yet is still returned.
 */
#include <console_io/console_io.hpp>

#include <cstdio>

namespace console_io {

std::int8_t cf(const char* spec) {
  const std::int8_t code = classify(spec);
  if (code < 0) {
    std::puts("cf ERROR");
  }
  return code;
}

}  // namespace console_io
