#include "classic_numbers.hpp"

#include <cstring>

namespace console_io::detail {

// The thread's locale is made its own, so that setting it changes no other
// thread; the numeric part is set to "C" only when it is something else,
// and its name is kept to be set again. A name too long to keep (none is)
// leaves the locale as it is.
ClassicNumbers::ClassicNumbers() noexcept
    : previous_mode_(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)), previous_numeric_{} {
  const char* numeric = setlocale(LC_NUMERIC, nullptr);
  if (numeric != nullptr && std::strcmp(numeric, "C") != 0 && std::strlen(numeric) < sizeof previous_numeric_) {
    std::strcpy(previous_numeric_, numeric);
    switched_ = setlocale(LC_NUMERIC, "C") != nullptr;
  }
}

ClassicNumbers::~ClassicNumbers() {
  if (switched_) {
    setlocale(LC_NUMERIC, previous_numeric_);
  }
  if (previous_mode_ != -1) {
    _configthreadlocale(previous_mode_);
  }
}

}  // namespace console_io::detail
