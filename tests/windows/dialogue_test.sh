#!/bin/bash
# mandrel.exe run as a Windows user's script runs it, under Wine: answers on
# a pipe, and the exact bytes of standard output and standard error and the
# exit status compared. Windows console programs write text: every line
# ends in CR LF. A line read ends at LF (CR LF reads as LF), and a Ctrl-Z at
# the start of a line ends the input.
#
#   dialogue_test.sh wine.sh PREFIX mandrel.exe CASES VERSION
#
# CASES is the dialogue's table of cases (tests/mandrel/end_to_end/dialogue_cases.txt),
# which the Linux test reads too; VERSION stands for its @version@.
set -uo pipefail
wine=$1
prefix=$2
mandrel=$3
cases=$4
version=$5
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# windows_text NAME FIELD: sets NAME to the bytes a field of the table
# stands for (printf's %b), with every LF written as CR LF, as a Windows
# console program writes its lines. (The x keeps a final line end from
# the command substitution.)
windows_text() {
  local text
  text=$(printf '%b' "$2"; printf x)
  text=${text%x}
  printf -v "$1" '%s' "${text//$'\n'/$'\r\n'}"
}

# expect NAME INPUT STATUS STDOUT STDERR [ARGUMENT]...
expect() {
  local name=$1 input=$2 status=$3 want_out=$4 want_err=$5
  shift 5
  printf '%b' "$input" | "$wine" "$prefix" "$mandrel" "$@" >"$out" 2>"$err"
  local got=$?
  if [[ $got != "$status" ]] || ! cmp -s "$out" <(printf '%s' "$want_out") || ! cmp -s "$err" <(printf '%s' "$want_err"); then
    echo "FAILED: $name (status $got, expected $status)"
    echo "  stdout: $(od -c "$out" | head -20)"
    echo "  stderr: $(od -c "$err" | head -5)"
    failures=$((failures + 1))
  fi
}

# Every case of the table for Windows.
declare -A texts=([@version@]="$version")
count=0
while IFS= read -r line; do
  [[ -z "$line" || "$line" == \#* ]] && continue
  if [[ "$line" == @* ]]; then
    texts[${line%%|*}]=${line#*|}
    continue
  fi
  IFS='|' read -r name where arguments input status want_out want_err <<<"$line"
  [[ "$where" == linux ]] && continue
  for text in "${!texts[@]}"; do
    want_out=${want_out//"$text"/"${texts[$text]}"}
    want_err=${want_err//"$text"/"${texts[$text]}"}
  done
  read -ra words <<<"$arguments"
  windows_text want_out "$want_out"
  windows_text want_err "$want_err"
  expect "$name" "$input" "$status" "$want_out" "$want_err" "${words[@]}"
  count=$((count + 1))
done <"$cases"
((count >= 40)) || { echo "FAILED: only $count cases read from $cases"; failures=$((failures + 1)); }

# The runs below compare with the dialogue of the table's questions.
windows_text questions "${texts[@questions@]}"
dialogue_with() { printf -v "$1" '%s\r\nRecommended mandrel diameter = %s\r\n' "$questions" "$2"; }
dialogue_with defaults '0.180 in'
dialogue_with bronze '0.851 in'

# The help: its first line, ending in CR LF, and status 0.
"$wine" "$prefix" "$mandrel" --help >"$out" 2>"$err"
status=$?
first=$(head -n 1 "$out" | od -An -c | tr -s ' ' | tr -d '\n')
[[ $status == 0 && "$(head -c 26 "$out")" == "Usage: mandrel [OPTION]..." && "$first" == *'\r \n' ]] ||
  { echo "FAILED: help: status $status, first line $first"; failures=$((failures + 1)); }

# The streams the world can take away: no input to read takes the
# defaults; output that cannot be written is a failure, said on stderr
# (under Wine the C runtime keeps no cause for a full disk). Output that
# cannot be written at all is a standard output open only for reading: a
# closed descriptor is no test under Wine, which may give its number to a
# file of its own before the program starts (seen: status 0, nothing said).
printf '' >"$out"
"$wine" "$prefix" "$mandrel" <&- >"$out" 2>"$err"
[[ $? == 0 ]] && cmp -s "$out" <(printf '%s' "$defaults") ||
  { echo "FAILED: closed standard input"; failures=$((failures + 1)); }
"$wine" "$prefix" "$mandrel" </ >"$out" 2>"$err"
[[ $? == 0 ]] && cmp -s "$out" <(printf '%s' "$defaults") ||
  { echo "FAILED: a directory as standard input"; failures=$((failures + 1)); }
for lost in full read-only; do
  if [[ $lost == full ]]; then
    printf '\n\n\n' | "$wine" "$prefix" "$mandrel" >/dev/full 2>"$err"
  else
    printf '\n\n\n' | "$wine" "$prefix" "$mandrel" 1</dev/null 2>"$err"
  fi
  status=$?
  [[ $status == 1 && "$(head -c 37 "$err")" == "mandrel: cannot write standard output" ]] ||
    { echo "FAILED: lost output ($lost): status $status, '$(cat "$err")'"; failures=$((failures + 1)); }
done

# A line of a mebibyte is read whole: the blanks after the number are
# nothing to tell.
{ head -c 1048576 /dev/zero | tr '\0' ' ' | sed 's/^/1/'; printf '\n0.1\n1\n'; } |
  "$wine" "$prefix" "$mandrel" >"$out" 2>"$err"
cmp -s "$out" <(printf '%s' "$bronze") ||
  { echo "FAILED: a mebibyte line"; failures=$((failures + 1)); }

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "mandrel.exe under Wine: every dialogue, option and fault as expected"
