#!/bin/bash
# Renders mandrel(1) with every groff warning on: any warning fails. Then
# checks that the page asks the questions and prints the results that the
# program itself does.
set -euo pipefail

page=$1
mandrel=$2

warnings=$(groff -man -t -ww -z -Tutf8 "$page" 2>&1)
if [[ -n "$warnings" ]]; then
  echo "groff warnings:" >&2
  echo "$warnings" >&2
  exit 1
fi

rendered=$(groff -man -t -Tascii "$page" 2>/dev/null | col -bx)
# At 80 columns, as man sets a page on a terminal of 80, no line is wider.
widest=$(MANWIDTH=80 groff -man -t -Tascii -rLL=80n "$page" 2>/dev/null | col -bx |
  awk '{ if (length($0) > w) w = length($0) } END { print w + 0 }')
((widest <= 80)) || { echo "the page at 80 columns has a line of $widest" >&2; exit 1; }
dialogue=$(printf '\n\n\n' | "$mandrel")
for question in "Wire type: music wire [0] or phosphorus bronze (1) [0] ?" "Wire diameter [0.04 in] ?" \
  "Spring inside diameter [0.203 in] ?"; do
  grep -qF -- "$question" <<<"$rendered" || { echo "the page lacks: $question" >&2; exit 1; }
  grep -qF -- "$question" <<<"$dialogue" || { echo "the program lacks: $question" >&2; exit 1; }
done

# Every example of the page, run: its answers give the result it shows.
check_example() {
  local answers=$1 result=$2
  shift 2
  grep -qF -- "$result" <<<"$rendered" || { echo "the page lacks: $result" >&2; exit 1; }
  actual=$(printf "$answers" | "$mandrel" "$@" | tail -n 1)
  [[ "$actual" == "$result" ]] || { echo "'$answers' gives '$actual', the page says '$result'" >&2; exit 1; }
}
check_example '\n\n\n' "Recommended mandrel diameter = 0.180 in"
check_example '0\n0.1\n1\n' "Recommended mandrel diameter = 0.828 in"
check_example '1\n0.1\n1\n' "Recommended mandrel diameter = 0.851 in"
check_example '\n\n\n' "Recommended mandrel diameter = 4.434 mm" --metric
check_example '0\n1mm\n0.25\n' "Recommended mandrel diameter = 0.218 in"
# The examples of the options, run: each line they show is on the page.
check_lines() {
  local shown
  shown=$("$@")
  while IFS= read -r line; do
    grep -qF -- "$line" <<<"$rendered" || { echo "the page lacks '$line' of: $*" >&2; exit 1; }
  done <<<"$shown"
}
check_lines "$mandrel" --wire-type=music --wire-diameter=0.1 --inside-diameter=1
check_lines bash -c "printf '\n\n\n' | '$mandrel' --reverse | tail -n 1"
check_lines bash -c "printf '\n\n\n' | '$mandrel' --stock | tail -n 2"
check_lines bash -c "printf '0\n0.1\n1\n\n1.05\n' | '$mandrel' -t | tail -n 1"
check_lines bash -c "'$mandrel' -m --table --wire-diameter=1 | head -n 4"
check_lines bash -c "'$mandrel' -m --csv --wire-diameter=1 | head -n 2 | cut -d, -f2,4"
check_lines bash -c "printf '\n\n\n' | '$mandrel' -e | tail -n 4"
check_lines "$mandrel" -mor --wire-type=0 --wire-diameter=1 --mandrel-diameter=4.434
check_lines "$mandrel" --material=music --wire-diameter=0.1 --inside-diameter=1
check_lines "$mandrel" -t --material=music --wire-diameter=0.1 --inside-diameter=1 --trial-diameter=0.828 \
  --measured-diameter=1.05
week=$(mktemp)
trap 'rm -f "$week"' EXIT
printf 'part;wire diameter (mm);inside diameter (mm)\nA-12;0,8;6,5\nB-3;1,2;9\nC-7;0;5\n' >"$week"
check_lines bash -c "'$mandrel' --batch --input='$week' 2>/dev/null | cut -d';' -f1,4-"
check_lines bash -c "'$mandrel' --batch --input='$week' 2>&1 >/dev/null || true"
# The notes the page shows are the program's own.
for answers in '0\no.035\n\n' '2\n\n\n' '0\n1.2mm\n\n' '0\n0.1 thick\n1\n' '0\n' '0\n-0.04\n\n' '0\n1mm\n0.25\n'; do
  # All of standard error, then its first line: a reader that leaves
  # early would fail the run's last note.
  note=$(printf "$answers" | "$mandrel" 2>&1 >/dev/null || true)
  note=${note%%$'\n'*}
  grep -qF -- "$note" <<<"$rendered" || { echo "the page lacks the note: $note" >&2; exit 1; }
done
note=$(printf '0\n1\n1,234\n' | "$mandrel" -m 2>&1 >/dev/null || true)
note=${note%%$'\n'*}
grep -qF -- "$note" <<<"$rendered" || { echo "the page lacks the note: $note" >&2; exit 1; }
# Every option of the usage has its entry on the page.
mapfile -t options < <("$mandrel" --help | grep -oE -- '--[a-z-]+' | sort -u)
for option in "${options[@]}" NO_COLOR TERM "EXIT STATUS" "SEE ALSO"; do
  grep -qF -- "$option" <<<"$rendered" || { echo "the page lacks: $option" >&2; exit 1; }
done
message=$(printf '0\n0\n0.203\n' | "$mandrel" 2>&1 >/dev/null || true)
grep -qF -- "$message" <<<"$rendered" || { echo "the page lacks: $message" >&2; exit 1; }
echo "mandrel(1) renders cleanly and agrees with the program"
