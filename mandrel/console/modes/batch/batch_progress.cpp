/*
 * Decides once, at the start, whether a batch shows progress, then redraws one line on standard
 * error as rows finish and erases it at the end. The Progress value carries the start time, the
 * last draw and whether anything was drawn between these calls.
 */
#include "modes/batch/batch_progress.hpp"

#include <cstdio>

#include "platform/system.hpp"

namespace mandrel {

namespace {

// A file of exactly this size shows nothing; the strict test also keeps the percentage's divisor
// above zero.
constexpr long long progress_least_size = 1 << 20;
constexpr long long rows_between_clock_looks = 1024;

}  // namespace

Progress progress_for(const CommandLine& line, int descriptor) {
  Progress progress;
  progress.size = regular_file_size(descriptor);
  // Rows written to a terminal show how far the batch is themselves, and
  // a progress line drawn over them would land inside one.
  progress.shown = !line.quiet && progress.size > progress_least_size && is_terminal(2) && !is_terminal(1);
  progress.started = progress.shown ? seconds_now() : 0;
  progress.written = progress.started;
  return progress;
}

void show_progress(Progress& progress, long long rows, long long bytes) {
  if (!progress.shown || rows % rows_between_clock_looks != 0) {
    return;
  }
  const double now = seconds_now();
  // The first draw skips this wait, since nothing is on screen yet.
  if (progress.drawn && now - progress.written < 0.1) {
    return;
  }
  progress.written = now;
  const double elapsed = now - progress.started;
  std::fprintf(stderr, "\r%lld rows, %d %%, %.0f rows a second ", rows,
               static_cast<int>(100.0 * static_cast<double>(bytes) / static_cast<double>(progress.size)),
               elapsed > 0 ? static_cast<double>(rows) / elapsed : 0.0);
  std::fflush(stderr);
  progress.drawn = true;
}

void clear_progress(const Progress& progress) {
  if (progress.drawn) {
    std::fputs("\r\033[K", stderr);
  }
}

}  // namespace mandrel
