// The C formatter writes numbers in the current locale's style. Whatever
// locale the calling program has chosen, this library's numbers are written
// with a "." for the decimal point, so that they read back by its own rules.
#pragma once

#include <locale.h>

namespace console_io::detail {

// Switches the calling thread to the classic numeric conventions while alive.
class ClassicNumbers {
 public:
  ClassicNumbers() noexcept : previous_(uselocale(classic())) {}
  ~ClassicNumbers() { uselocale(previous_); }
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  // Should the classic locale be unavailable, uselocale of a null locale
  // changes nothing and only reports the current one.
  static locale_t classic() noexcept {
    static const locale_t c_numeric = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c_numeric;
  }

  locale_t previous_;
};

}  // namespace console_io::detail
