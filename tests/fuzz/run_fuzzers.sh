#!/bin/bash
# Runs every fuzzer for the given number of seconds (default 60) from its
# committed seed corpus, one after another. New inputs go to a scratch
# corpus, never into the committed one. A crash or a broken oracle fails the
# run and prints the input that showed it.
#
#   cmake --preset fuzz && cmake --build --preset fuzz
#   tests/fuzz/run_fuzzers.sh 3600          # an hour each
set -uo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
build=build/fuzz/tests/fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

for target in answers printer directives dialogue command_line batch materials; do
  mkdir -p "$scratch/$target" "$scratch/$target-artifacts"
  echo "== fuzz_$target for ${seconds}s"
  "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$scratch/$target-artifacts/" "$scratch/$target" "tests/fuzz/corpus/$target" \
    > "$scratch/$target.log" 2>&1
  status=$?
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$scratch/$target.log"
  echo "corpus: $(ls "tests/fuzz/corpus/$target" | wc -l) seeds, $(ls "$scratch/$target" | wc -l) inputs found"
  if ((status != 0)); then
    failed=1
    echo "fuzz_$target FAILED (status $status):"
    grep -E -A12 '^\*\*\*|ERROR: |runtime error' "$scratch/$target.log" | head -60
    for artifact in "$scratch/$target-artifacts"/*; do
      [[ -f "$artifact" ]] || continue
      echo "reproducing input $(basename "$artifact"):"
      od -A d -c "$artifact" | head -40
      echo "base64: $(base64 -w0 "$artifact")"
    done
  fi
done
exit $failed
