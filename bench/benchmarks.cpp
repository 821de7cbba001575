// The library side by side with the C it stands on, in time: vpr against
// snprintf, ndp against std::to_chars, vin against a C prompt. On a shared
// machine these times are for reading, not for asserting; the instruction
// counts (instruction_check.sh) are what the tests hold.
#include <console_io/console_io.hpp>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace {

constexpr double values[] = {42, 0.203, 3.141592653589793, 1234567.891, -0.0125, 0.04};

void BM_vpr_lf(benchmark::State& state) {
  const double value = values[state.range(0)];
  for (auto _ : state) {
    console_io::vpr("", &value, "lf");
  }
}

void BM_vpr_le(benchmark::State& state) {
  const double value = values[state.range(0)];
  for (auto _ : state) {
    console_io::vpr("", &value, "le");
  }
}

void BM_snprintf_17g(benchmark::State& state) {
  const double value = values[state.range(0)];
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17g", value));
    benchmark::ClobberMemory();
  }
}

void BM_ndp(benchmark::State& state) {
  const double value = values[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(console_io::ndp(&value, "lf"));
  }
}

void BM_to_chars(benchmark::State& state) {
  const double value = values[state.range(0)];
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, value).ptr);
    benchmark::ClobberMemory();
  }
}

// The prompts read their answers from a file of the same line on stdin,
// round and round: "0.1" unless another is given.
void answer_from_a_file(const char* answer = "0.1") {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) {
    std::abort();
  }
  for (int i = 0; i < 4096; ++i) {
    std::fputs(answer, file);
    std::fputc('\n', file);
  }
  if (std::fflush(file) != 0 || dup2(fileno(file), STDIN_FILENO) < 0) {
    std::abort();
  }
  std::fclose(file);
  std::clearerr(stdin);
  std::rewind(stdin);
}

// An answer in another unit, or with a decimal comma, beside the same
// number written plainly, at a question in millimetres.
constexpr const char* unit_answers[] = {"0.1in", "0.1", "0.035 in", "0.035", "2,54", "2.54", "2.54mm"};

void BM_vin_answer(benchmark::State& state) {
  const char* answer = unit_answers[state.range(0)];
  answer_from_a_file(answer);
  state.SetLabel(answer);
  double value = 0;
  for (auto _ : state) {
    if (std::feof(stdin) != 0) {
      std::rewind(stdin);
    }
    console_io::vin("Wire diameter", &value, "lf", 1, "mm");
    benchmark::DoNotOptimize(value);
  }
}

void BM_vin(benchmark::State& state) {
  answer_from_a_file();
  double answer = 0;
  for (auto _ : state) {
    if (std::feof(stdin) != 0) {
      std::rewind(stdin);
    }
    console_io::vin("Wire diameter", &answer, "lf", 0.04, "in");
    benchmark::DoNotOptimize(answer);
  }
}

void BM_c_prompt(benchmark::State& state) {
  answer_from_a_file();
  char line[64];
  for (auto _ : state) {
    if (std::feof(stdin) != 0) {
      std::rewind(stdin);
    }
    std::fputs("Wire diameter [0.04 in] ? ", stdout);
    std::fflush(stdout);
    double answer = 0.04;
    if (std::fgets(line, sizeof line, stdin) != nullptr && line[0] != '\n') {
      answer = std::strtod(line, nullptr);
    }
    benchmark::DoNotOptimize(answer);
  }
}

BENCHMARK(BM_vpr_lf)->DenseRange(0, 5);
BENCHMARK(BM_vpr_le)->DenseRange(0, 5);
BENCHMARK(BM_snprintf_17g)->DenseRange(0, 5);
BENCHMARK(BM_ndp)->DenseRange(0, 5);
BENCHMARK(BM_to_chars)->DenseRange(0, 5);
BENCHMARK(BM_vin);
BENCHMARK(BM_c_prompt);
BENCHMARK(BM_vin_answer)->DenseRange(0, sizeof unit_answers / sizeof unit_answers[0] - 1);

}  // namespace

// stdout goes to /dev/null while the benchmarks run, so that no terminal
// is part of what is measured; the report goes to stderr.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv) || std::freopen("/dev/null", "w", stdout) == nullptr) {
    return 1;
  }
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
