#!/bin/bash
# The stack each mode needs: the least stack limit (KiB, found by halving)
# under which it runs to its end, in an empty environment, beside the C
# program of the same dialogue. The kernel grows a stack a page at a time,
# so each figure is good to 4 KiB; the difference from the C program is
# the program's own stack.
#
#   stack_use.sh mandrel mandrel_floor
set -uo pipefail
mandrel=$1
floor=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '\n\n\n\n' >"$work/answers"
head -c 5000 /dev/zero | tr '\0' '7' | sed 's/^/0./' >"$work/long"
printf '\n\n' >>"$work/long"
printf 'wire diameter,inside diameter,material\n0.1,1,music\n0.04,0.203,\n' >"$work/rows.csv"
least_stack() {
  local input=$1 low=1 high=1024
  shift
  while ((low < high)); do
    local mid=$(((low + high) / 2))
    if (ulimit -s $mid && env -i "$@" <"$input" >/dev/null 2>&1; (($? < 128))) 2>/dev/null; then
      high=$mid
    else
      low=$((mid + 1))
    fi
  done
  echo $low
}
base=$(least_stack "$work/answers" "$floor")
printf '%-28s %4s KiB\n' "the C dialogue" "$base"
report() {
  local name=$1 input=$2
  shift 2
  local kib
  kib=$(least_stack "$input" "$mandrel" "$@")
  printf '%-28s %4s KiB (own: %d)\n' "$name" "$kib" $((kib - base))
}
report "dialogue" "$work/answers"
report "dialogue, long answers" "$work/long"
report "reverse" "$work/answers" --reverse
report "trial" "$work/answers" --trial
report "explain" "$work/answers" --explain
report "table" "$work/answers" --table
report "table --csv" "$work/answers" --table --csv
report "table --stock" "$work/answers" --table --stock
report "batch" "$work/answers" --batch "--input=$work/rows.csv"
report "materials" "$work/answers" --materials
