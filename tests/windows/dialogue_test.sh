#!/bin/bash
# mandrel.exe run as a Windows user's script runs it, under Wine: answers on
# a pipe, and the exact bytes of standard output and standard error and the
# exit status compared. Windows console programs write text: every line
# ends in CR LF. A line read ends at LF (CR LF reads as LF), and a Ctrl-Z at
# the start of a line ends the input.
#
#   dialogue_test.sh wine.sh PREFIX mandrel.exe
set -uo pipefail
wine=$1
prefix=$2
mandrel=$3
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

questions=$'Brenwick\'s SPRING WINDING MANDREL DIAMETER CALCULATION\r\n\r\nWire type: music wire [0] or phosphorus bronze (1) [0] ? Wire diameter [0.04 in] ? Spring inside diameter [0.203 in] ? '
# The whole output of a run that ends with this result (printf -v: a command
# substitution would drop the final line end).
dialogue_with() { printf -v "$1" '%s\r\nRecommended mandrel diameter = %s\r\n' "$questions" "$2"; }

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

dialogue_with defaults '0.180 in'
dialogue_with bronze '0.851 in'
dialogue_with fractions '0.328 in'
dialogue_with bronze_defaults '0.183 in'
dialogue_with index_51 '0.333 in'
dialogue_with millimetres_answers '0.334 in'
dialogue_with comma_answers '0.218 in'
off_chart_51=$'mandrel: spring index 51 is outside the chart\'s 5 to 15: extrapolated\r\n'

expect "three empty answers" '\n\n\n' 0 "$defaults" ''
expect "no input at all" '' 0 "$defaults" $'mandrel: the input ended before the wire type: defaults are used\r\n'
expect "phosphor bronze" '1\n0.1\n1\n' 0 "$bronze" ''
expect "CR LF lines" '1\r\n0.1\r\n1\r\n' 0 "$bronze" ''
expect "inch fractions" '\n1/16\n3/8\n' 0 "$fractions" ''
expect "Ctrl-Z ends the input" '1\n\x1a\n0.1\n' 0 "$bronze_defaults" \
  $'mandrel: the input ended before the wire diameter: defaults are used\r\n'
expect "Ctrl-Z inside a line is a byte of it" '1\n0.1\x1a5\n1\n' 0 "$bronze" \
  $'mandrel: the text after the wire diameter is not read: \'\\x1a5\'\r\n'
expect "Ctrl-Z at a line's start, after CR LF" '1\r\n\x1a5\r\n0.1\r\n' 0 "$bronze_defaults" \
  $'mandrel: the input ended before the wire diameter: defaults are used\r\n'
expect "millimetres at the inch questions" '0\n1.2mm\n10mm\n' 0 "$millimetres_answers" \
  $'mandrel: 1.2 mm is 0.047244094 in\r\nmandrel: 10 mm is 0.393700787 in\r\n'
expect "no number and a decimal comma" '2\no.035\n0,25\n' 0 "$comma_answers" \
  $'mandrel: wire type 2 is neither 0 nor 1: music wire (0) is used\r\nmandrel: \'o.035\' is not a number: the default 0.04 in is used\r\n'
expect "off the chart" '0\n0.02\n1\n' 0 "$index_51" "$off_chart_51"
expect "wire diameter zero" '0\n0\n0.203\n' 1 "$questions"$'\r\n' $'mandrel: a wire diameter of 0 gives no mandrel diameter\r\n'
expect "millimetres" '\n\n\n' 0 \
  $'Brenwick\'s SPRING WINDING MANDREL DIAMETER CALCULATION\r\n\r\nWire type: music wire [0] or phosphorus bronze (1) [0] ? Wire diameter [1 mm] ? Spring inside diameter [5 mm] ? \r\nRecommended mandrel diameter = 4.434 mm\r\n' \
  '' --metric
expect "version" '' 0 $'mandrel 1.0.0\r\nconsole_io 1.0.0\r\n' '' --version
expect "wrong argument" '' 2 '' $'mandrel: unknown argument \'--inches\' (see mandrel --help)\r\n' --inches
# The bench's modes: each line ends in CR LF, and nothing is asked where
# every value is given.
expect "values given" '' 0 $'Recommended mandrel diameter = 0.828 in\r\n' '' \
  --wire-type=music --wire-diameter=0.1 --inside-diameter=1
expect "reverse" '\n\n\n' 0 \
  $'Brenwick\'s SPRING WINDING MANDREL DIAMETER CALCULATION\r\n\r\nWire type: music wire [0] or phosphorus bronze (1) [0] ? Wire diameter [0.04 in] ? Mandrel diameter [0.18 in] ? \r\nSpring inside diameter = 0.203 in\r\n' \
  '' -r
expect "trial and stock" '' 0 \
  $'Recommended mandrel diameter = 0.828 in\r\nStock mandrel below: 13/16 in (0.812 in) winds 0.978 in\r\nStock mandrel above: 53/64 in (0.828 in) winds 1.000 in\r\nCorrected mandrel diameter = 0.796 in\r\n' \
  '' -t --stock --wire-type=0 --wire-diameter=0.1 --inside-diameter=1 --trial-diameter=0.828 --measured-diameter=1.05
expect "csv" '' 0 \
  $'wire diameter (mm),inside diameter (mm),spring index,music wire mandrel (mm),phosphor bronze mandrel (mm)\r\n1,4,5,3.5909199999999997,3.650220000000001\r\n1,5,6,4.434488,4.514426\r\n1,6,7,5.253184,5.356686000000001\r\n1,7,8,6.047008,6.1770000000000005\r\n1,8,9,6.81596,6.9753680000000005\r\n1,9,10,7.560040000000001,7.75179\r\n1,10,11,8.279247999999999,8.506266\r\n1,11,12,8.973583999999999,9.238796\r\n1,12,13,9.643048,9.94938\r\n1,13,14,10.28764,10.638018\r\n1,14,15,10.90736,11.30471\r\n' \
  '' --csv -m --wire-diameter=1
expect "a value refused" '' 2 '' $'mandrel: --wire-diameter: no length in \'o.035\' (see mandrel --help)\r\n' \
  --wire-diameter=o.035

# The help: its first line, ending in CR LF, and status 0.
"$wine" "$prefix" "$mandrel" --help >"$out" 2>"$err"
status=$?
first=$(head -n 1 "$out" | od -An -c | tr -s ' ' | tr -d '\n')
[[ $status == 0 && "$(head -c 26 "$out")" == "Usage: mandrel [OPTION]..." && "$first" == *'\r \n' ]] ||
  { echo "FAILED: help: status $status, first line $first"; failures=$((failures + 1)); }

# The streams the world can take away: no input to read takes the
# defaults; output that cannot be written is a failure, said on stderr
# (under Wine the C runtime keeps no cause for it).
printf '' >"$out"
"$wine" "$prefix" "$mandrel" <&- >"$out" 2>"$err"
[[ $? == 0 ]] && cmp -s "$out" <(printf '%s' "$defaults") ||
  { echo "FAILED: closed standard input"; failures=$((failures + 1)); }
"$wine" "$prefix" "$mandrel" </ >"$out" 2>"$err"
[[ $? == 0 ]] && cmp -s "$out" <(printf '%s' "$defaults") ||
  { echo "FAILED: a directory as standard input"; failures=$((failures + 1)); }
for lost in full closed; do
  if [[ $lost == full ]]; then
    printf '\n\n\n' | "$wine" "$prefix" "$mandrel" >/dev/full 2>"$err"
  else
    printf '\n\n\n' | "$wine" "$prefix" "$mandrel" >&- 2>"$err"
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
