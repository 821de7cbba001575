#!/bin/bash
# Counts instructions with callgrind and holds the library to the C it
# stands on; fails when a ratio is above its goal. Every count is taken in
# this run, side by side, so the ratios do not depend on the machine.
#
#   instruction_check.sh mandrel floor mandrel_static floor_static probe
set -euo pipefail

mandrel=$1
floor=$2
mandrel_static=$3
floor_static=$4
probe=$5
failed=0

# The instructions of one run, its standard input from the file given.
count() {
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

empty_answers=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$empty_answers" "$work"' EXIT
printf '\n\n\n' >"$empty_answers"
calls=1000
# A file of the same answer, once for each call.
answers_of() {
  local file
  file="$work/$(printf '%s' "$1" | od -An -tx1 | tr -d ' \n')"
  for ((i = 0; i < calls; ++i)); do printf '%s\n' "$1"; done >"$file"
  echo "$file"
}
answers=$(answers_of 0.1)

# What one call costs: a run of the calls less a run of none, per call;
# each call reads a line of the answers given (0.1 by default).
per_call() {
  local operation=$1 value=${2:-0.203} input=${3:-$answers}
  local all none
  all=$(count "$input" "$probe" "$operation" "$calls" "$value")
  none=$(count /dev/null "$probe" "$operation" 0 "$value")
  echo $(((all - none) / calls))
}

# Prints one line of the table; fails the check when the ratio is above
# the goal, given in hundredths (none, for a line only to read).
compare() {
  local what=$1 ours=$2 theirs=$3 goal=$4
  local ratio=$((ours * 100 / theirs))
  local verdict="ok"
  if [[ "$goal" == none ]]; then
    verdict="(no goal here)"
  elif ((ratio > goal)); then
    verdict="ABOVE THE GOAL OF $((goal / 100)).$(printf '%02d' $((goal % 100)))"
    failed=1
  fi
  printf '%-44s %9d %9d  %d.%02d  %s\n' "$what" "$ours" "$theirs" $((ratio / 100)) $((ratio % 100)) "$verdict"
}

printf '%-44s %9s %9s  %s\n' "" "ours" "C" "ratio"
compare "whole run, three empty answers" "$(count "$empty_answers" "$mandrel")" \
  "$(count "$empty_answers" "$floor")" 110
compare "whole run, both static" "$(count "$empty_answers" "$mandrel_static")" \
  "$(count "$empty_answers" "$floor_static")" 110
for value in 42 0.203 3.141592653589793 1234567.891 -0.0125 0.04 299792.458 1e-05; do
  c=$(per_call snprintf_17g "$value")
  compare "vpr lf $value / snprintf %.17g" "$(per_call vpr_lf "$value")" "$c" 50
  compare "vpr le $value / snprintf %.17g" "$(per_call vpr_le "$value")" "$c" 100
  compare "ndp $value / to_chars" "$(per_call ndp "$value")" "$(per_call to_chars "$value")" 100
done
# The printer against {fmt} over the classes of double: short decimals,
# integers up to 2^53, in [0, 1), in [1, 10^6), bit patterns at random,
# subnormals and huge values (the last three against std::to_chars in fixed
# form too, the same digits). For reading: the goals are still to be met.
if "$probe" fmt_print 0 0.1 >/dev/null 2>&1; then
  for value in 0.1 0.203 1.25 42 9007199254740991 0.8444218515250481 563421.3281349 1.2345678901234567e-123 \
    4.9e-324 1.5e-310 1e20 1e300 1.7976931348623157e308; do
    fmt=$(per_call fmt_print "$value")
    compare "vpr lf $value / fmt {}" "$(per_call vpr_lf "$value")" "$fmt" none
    compare "vpr le $value / fmt {}" "$(per_call vpr_le "$value")" "$fmt" none
  done
  for value in 1.2345678901234567e-123 4.9e-324 1e20 1e300 1.7976931348623157e308; do
    compare "vpr lf $value / to_chars fixed" "$(per_call vpr_lf "$value")" "$(per_call to_chars_fixed "$value")" none
  done
fi
for value in 0.1 0.203 0.04; do
  compare "vin [$value in] answered 0.1 / C prompt with %g" "$(per_call vin "$value")" \
    "$(per_call c_prompt_g "$value")" none
done
# mandrel's two questions of a double, with their defaults.
for value in 0.04 0.203; do
  compare "vin [$value in] / C prompt" "$(per_call vin "$value")" "$(per_call c_prompt "$value")" 120
done
# An answer in the question's own unit, or with a decimal comma, against
# the same number written plainly, at a question in millimetres. One in
# another unit also reads its unit's letters and converts, in some 300
# instructions more; its goal of 1.2 is one of time, measured by the
# benchmarks (BM_vin_answer), where the prompt's write dwarfs them.
for answer in 2.54mm 2,54 0,035 0.1in "0.035 in"; do
  plain=$(printf '%s' "$answer" | sed 's/ *[a-z]*$//; s/,/./')
  goal=120
  [[ "$answer" == *in ]] && goal=none
  compare "vin '$answer' / vin '$plain'" "$(per_call vin_millimetres 1 "$(answers_of "$answer")")" \
    "$(per_call vin_millimetres 1 "$(answers_of "$plain")")" "$goal"
done
exit $failed
