// The C formatter writes numbers, and strtod reads them, in the current
// locale's style. Whatever locale the calling program has chosen, this
// library's numbers are written and read with a "." for the decimal point,
// so that they read back by its own rules.
#pragma once

#include <locale.h>

namespace console_io::detail {

// The classic numeric conventions, made once for the whole process; null
// should they be unavailable, and then uselocale of it changes nothing and
// only reports the current locale.
locale_t classic_numeric_locale() noexcept;

// Switches the calling thread to the classic numeric conventions while alive.
class ClassicNumbers {
 public:
  ClassicNumbers() noexcept : previous_(uselocale(classic_numeric_locale())) {}
  ~ClassicNumbers() { uselocale(previous_); }
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  locale_t previous_;
};

}  // namespace console_io::detail
