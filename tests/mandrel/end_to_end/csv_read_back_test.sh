#!/bin/bash
# The CSV of a run that asked its question, read back by Python's csv
# module: standard output holds the CSV alone (the banner and the question
# went to standard error), its header names the columns with their units,
# every row has a value for each, and each value is a number.
set -euo pipefail
mandrel=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for arguments in "--csv" "--csv -m -o" "--csv --material=music"; do
  # shellcheck disable=SC2086 # the arguments are words
  printf '0.04\n' | "$mandrel" $arguments >"$work/table.csv" 2>"$work/asked.txt"
  grep -qF "Wire diameter [" "$work/asked.txt" || { echo "$arguments: the question was not asked on standard error" >&2; exit 1; }
  python3 - "$work/table.csv" "$arguments" <<'PYTHON'
import csv
import sys

path, arguments = sys.argv[1], sys.argv[2]
with open(path, newline="") as f:
    rows = list(csv.reader(f))
header, data = rows[0], rows[1:]
assert header[-1].endswith("mandrel (in)") or header[-1].endswith("mandrel (mm)"), (arguments, header)
assert "spring index" in header, (arguments, header)
assert len(data) >= 11, (arguments, len(data))
for row in data:
    assert len(row) == len(header), (arguments, row)
    for name, value in zip(header, row):
        if name != "material":
            float(value)
print(arguments + ": " + str(len(data)) + " rows of " + str(len(header)) + " columns read back")
PYTHON
done
