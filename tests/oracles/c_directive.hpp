// A directive of the library's printing format as the C formatter reads
// it, and directives drawn at random, for the tests and fuzzers that hold
// the library's writers to the C formatter.
#pragma once

#include <cstddef>
#include <string>

#include "print/printing_format.hpp"

namespace testing_support {

using console_io::detail::Directive;

// "%", the flags, the width, the precision, the length modifier given and
// the conversion letter.
inline std::string c_directive(const Directive& directive, const char* length_modifier) {
  std::string text = "%";
  text += directive.flags;
  if (directive.width >= 0) {
    text += std::to_string(directive.width);
  }
  if (directive.precision >= 0) {
    text += "." + std::to_string(directive.precision);
  }
  text += length_modifier;
  text += directive.conversion;
  return text;
}

// How directives are drawn: each flag the conversion takes one time in
// flag_one_in; a width or a precision none in none_in_eight times out of
// eight, a small one (below small_bound) up to the sixth, else up to 99.
struct DirectiveDraw {
  unsigned flag_one_in;
  unsigned none_in_eight;
  unsigned small_bound;
};

template <typename Random>
Directive random_directive(Random& random, char conversion, const DirectiveDraw& draw) {
  Directive directive;
  directive.conversion = conversion;
  std::size_t flag_count = 0;
  for (const char* flag = console_io::detail::flags_of_conversion(conversion); *flag != '\0'; ++flag) {
    if (random() % draw.flag_one_in == 0) {
      directive.flags[flag_count++] = *flag;
    }
  }
  const auto count = [&] {
    const auto pick = random() % 8;
    return pick < draw.none_in_eight ? -1
           : pick < 6                ? static_cast<int>(random() % draw.small_bound)
                                     : static_cast<int>(random() % 100);
  };
  directive.width = count();
  // A character takes no precision.
  directive.precision = conversion == 'c' ? -1 : count();
  return directive;
}

}  // namespace testing_support
