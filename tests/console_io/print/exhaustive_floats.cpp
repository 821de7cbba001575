// Every float, its fewest decimals worked out in integer arithmetic against
// printing and reading back each trial text, the digits written with them
// against the C formatter's, and its shortest digits (as a double) against
// std::to_chars'. Not part of the test run: it takes minutes on every core
// of the machine.
//
//   build/default/tests/console_io/console_io_exhaustive_floats [threads]
//
// Prints each float that differs (at most the first 20) and the count of
// floats checked; exits 1 when any differs.
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "numbers/shortest_decimal.hpp"
#include "print/fixed_decimals.hpp"
#include "shortest_digits.hpp"
#include "trial_decimals.hpp"

namespace {

std::atomic<std::uint64_t> differing{0};
std::mutex reporting;

// The library's shortest digits against std::to_chars': the same digits
// where the library's are the nearest of the shortest, the same count
// where they are not.
bool same_shortest(double value) {
  if (value == 0) {
    return true;
  }
  const testing_support::ShortestDigits theirs = testing_support::shortest_by_to_chars(value);
  const console_io::detail::ShortestDecimal ours = console_io::detail::shortest_decimal(value);
  return ours.nearest ? ours.digits == theirs.digits && ours.exponent == theirs.exponent
                      : testing_support::digit_count_of(ours.digits) == theirs.count;
}

void check_range(std::uint64_t first, std::uint64_t end) {
  for (std::uint64_t bits = first; bits < end; ++bits) {
    const auto pattern = static_cast<std::uint32_t>(bits);
    float value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    if (!std::isfinite(value)) {
      continue;
    }
    char written[64];
    std::int16_t fast = -1;
    const std::size_t length = console_io::detail::write_fewest_fixed(value, false, written, sizeof written, fast);
    const std::int16_t trial = testing_support::trial_decimal_count(value);
    char printed[64] = "";
    if (length != 0) {
      std::snprintf(printed, sizeof printed, "%.*f", fast, static_cast<double>(value));
    }
    const bool same_text =
        length == 0 ? std::fabs(value) >= 9223372036854775808.0F : std::strncmp(written, printed, sizeof printed) == 0;
    if ((fast != trial || !same_text) && differing.fetch_add(1) < 20) {
      const std::lock_guard<std::mutex> lock(reporting);
      std::printf("%a: %d decimals (\"%s\"), the trial %d (\"%s\")\n", static_cast<double>(value), fast,
                  length == 0 ? "" : written, trial, printed);
    }
    if (!same_shortest(static_cast<double>(value)) && differing.fetch_add(1) < 20) {
      const std::lock_guard<std::mutex> lock(reporting);
      std::printf("%a: shortest digits not those of std::to_chars\n", static_cast<double>(value));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned threads =
      argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : std::thread::hardware_concurrency();
  constexpr std::uint64_t all = std::uint64_t{1} << 32;
  const std::uint64_t share = all / (threads == 0 ? 1 : threads) + 1;
  std::vector<std::thread> workers;
  for (std::uint64_t first = 0; first < all; first += share) {
    workers.emplace_back(check_range, first, first + share < all ? first + share : all);
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  std::printf("every float checked: %llu differ\n", static_cast<unsigned long long>(differing.load()));
  return differing.load() == 0 ? 0 : 1;
}
