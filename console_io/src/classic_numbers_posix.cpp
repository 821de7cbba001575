#include "classic_numbers.hpp"

#include <pthread.h>

namespace console_io::detail {

namespace {

locale_t classic_numeric = static_cast<locale_t>(nullptr);
pthread_once_t classic_numeric_made = PTHREAD_ONCE_INIT;

void make_classic_numeric() { classic_numeric = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr)); }

// The classic numeric conventions, made once for the whole process; null
// should they be unavailable, and then uselocale of it changes nothing and
// only reports the current locale. pthread_once rather than a
// function-local static: the same guarantee for threads, from the C
// library alone.
locale_t classic_numeric_locale() noexcept {
  pthread_once(&classic_numeric_made, make_classic_numeric);
  return classic_numeric;
}

}  // namespace

ClassicNumbers::ClassicNumbers() noexcept : previous_(uselocale(classic_numeric_locale())) {}

ClassicNumbers::~ClassicNumbers() { uselocale(previous_); }

}  // namespace console_io::detail
