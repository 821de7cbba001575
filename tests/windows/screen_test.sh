#!/bin/bash
# mandrel.exe on a Windows console (Wine's, inside an 80x25 tmux window),
# typed at as a user would, and the console read back by console_readback.exe
# before and after the run: the screen buffer 80x25, every cell yellow on
# green (attribute 0x2E) after three answers, the banner on the top row,
# and the attribute new text gets given back at the end.
#
#   screen_test.sh wine.sh PREFIX mandrel.exe console_readback.exe
set -euo pipefail
wine=$1
prefix=$(realpath -m "$2")
mandrel=$(realpath "$3")
readback=$(realpath "$4")
socket="mandrel-windows-screen-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# One console for the three programs: cmd runs them in turn in its own.
commands="$(windows_path "$readback") $(windows_path "$work/before") & $(windows_path "$mandrel") & "
commands+="$(windows_path "$readback") $(windows_path "$work/after")"
printf 'set -g status off\n' >"$work/tmux.conf"
tmux -L "$socket" -f "$work/tmux.conf" new-session -d -x 80 -y 25 -s screen -- \
  bash -c '"$0" "$1" cmd /c "$2"; echo "console test ended"; read -r' "$wine" "$prefix" "$commands"

screen_text() { tmux -L "$socket" capture-pane -p -t screen; }
fail() {
  echo "$1" >&2
  screen_text >&2
  for report in before after; do [[ -f "$work/$report" ]] && sed "s/^/$report: /" "$work/$report" >&2; done
  exit 1
}
await() {
  local deadline=$((SECONDS + 20))
  until screen_text | grep -qF -- "$1"; do
    ((SECONDS <= deadline)) || fail "never appeared: $1"
    sleep 0.1
  done
}

await "Wire type: music wire [0] or phosphorus bronze (1) [0] ?"
tmux -L "$socket" send-keys -t screen "" Enter
await "Wire diameter [0.04 in] ?"
tmux -L "$socket" send-keys -t screen "" Enter
await "Spring inside diameter [0.203 in] ?"
tmux -L "$socket" send-keys -t screen "" Enter
await "console test ended"

grep -qx "size 80 25" "$work/after" || fail "the screen buffer is not 80x25"
grep -qx "cells 2000 of 002e: 2000" "$work/after" || fail "not every cell is yellow on green"
grep -qx "top Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION" "$work/after" || fail "no banner on the top row"
own=$(sed -n 's/^attribute //p' "$work/before")
grep -qx "attribute $own" "$work/after" || fail "the console's own attribute $own was not given back"
screen_text | grep -qF "Recommended mandrel diameter = 0.180 in" || fail "no result on the screen"
echo "mandrel.exe on the console: 80x25, every cell 0x2E, the banner on top, attribute $own given back"
