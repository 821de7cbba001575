// strtod reads numbers in the current locale's style. Whatever locale the
// calling program has chosen, this library reads its own texts (trial
// prints, long answers) with a "." for the decimal point, as it writes
// them, so that they read back by its own rules.
//
// POSIX switches the calling thread alone to another locale (uselocale);
// the Windows C runtime makes the thread's locale its own first
// (_configthreadlocale) and then sets it. One file for each.
#pragma once

#include <locale.h>

namespace console_io::detail {

// Switches the calling thread to the classic numeric conventions while
// alive, and back to what it had after.
class ClassicNumbers {
 public:
  ClassicNumbers() noexcept;
  ~ClassicNumbers();
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
#if defined(_WIN32)
  int previous_mode_;
  bool switched_ = false;
  char previous_numeric_[128];  // the thread's LC_NUMERIC name, to set again
#else
  locale_t previous_;
#endif
};

}  // namespace console_io::detail
