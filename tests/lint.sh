#!/bin/bash
# Fails on any C++ file that clang-format would change and on any
# clang-tidy finding (.clang-format and .clang-tidy at the top of the tree).
# Needs the compile database of the default preset, which it configures
# itself; the fuzz targets are in it, built with their replay main.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' '*.h')
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run -Werror "${sources[@]}"

cmake --preset default >/dev/null
# The compile-failure cases are meant not to compile; the package consumers
# are built by their own projects, against an install; the Windows files
# by the cross-compiler only (warnings on, in the windows preset).
mapfile -t units < <(git ls-files '*.cpp' | grep -v -e '^tests/compile_fail/' -e '^tests/package/' -e '^bench/' \
  -e 'windows' -e 'wasi' -e '^web/' -e 'no_screen')
echo "clang-tidy: ${#units[@]} translation units"
# Each file alone, in parallel; clang-tidy's count of the warnings it hid in
# system headers is dropped, its findings are not.
tidy() {
  local database=$1
  shift
  local log
  log=$(mktemp)
  local result=0
  printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$database" --quiet ${tidy_options:-} >"$log" 2>&1 ||
    result=1
  grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
  rm -f "$log"
  return $result
}
tidy build/default "${units[@]}"

# The benchmarks are built by their own preset, with Google Benchmark.
cmake --preset bench >/dev/null
mapfile -t bench_units < <(git ls-files 'bench/*.cpp')
echo "clang-tidy: ${#bench_units[@]} benchmark translation units"
tidy build/bench "${bench_units[@]}"

# The page's module and the files of its platform, as the web preset
# builds them for WebAssembly.
cmake --preset web >/dev/null
mapfile -t web_units < <(git ls-files 'web/*.cpp' '*wasi*.cpp' '*no_screen.cpp')
echo "clang-tidy: ${#web_units[@]} WebAssembly translation units"
# clang-tidy 14 takes the checked header's constexpr variable templates for
# dynamically initialised ones when it reads them for WebAssembly, and only
# then: a constexpr variable is constant-initialised.
tidy_options=--checks=-bugprone-dynamic-static-initializers tidy build/web "${web_units[@]}"
