#!/bin/bash
# Every mode runs within a stack of 32 KiB, as a small embedded shell or a
# thread with a small stack gives it: large state is the program's own,
# not its stack's. Each run must end by itself (not by a signal), whatever
# its status.
#
#   stack_limit_test.sh mandrel
set -uo pipefail
mandrel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wire diameter,inside diameter,material\n0.1,1,music\n0.04,0.203,\n' >"$work/rows.csv"
printf 'key,material,A (kpsi),m,wire from (in),wire to (in),E (Mpsi)\nbrass,brass,100,0.1,0.01,0.1,15\n' \
  >"$work/shop.csv"
long=$(head -c 5000 /dev/zero | tr '\0' '7')
failures=0
# run NAME INPUT ARGUMENT...
run() {
  local name=$1 input=$2
  shift 2
  (ulimit -s 32 && printf '%b' "$input" | "$mandrel" "$@" >/dev/null 2>&1)
  local status=$?
  if ((status >= 128)); then
    echo "FAILED: $name ended by signal $((status - 128)) within 32 KiB of stack"
    failures=$((failures + 1))
  fi
}
run dialogue '\n\n\n'
run dialogue_with_long_answers "$long\n0.$long\n1 1/4 $long\n"
run reverse '\n\n\n' --reverse
run trial '\n\n\n\n' --trial
run explain '\n\n\n' --explain
run spring '\n\n\n\n\n' --spring --load=2
run table '0.04 0.05 0.1\n' --table
run table_csv '0.04\n' --table --csv
run table_with_stock '0.04\n' --table --stock --wire-type=bronze
run table_of_a_material '0.04\n' --table --material=music
run batch '' --batch "--input=$work/rows.csv"
run batch_with_stock '' --batch --stock "--input=$work/rows.csv"
run materials '' --materials "--materials-file=$work/shop.csv"
run help '' --help
if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "every mode ran within 32 KiB of stack"
