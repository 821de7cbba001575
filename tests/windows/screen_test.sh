#!/bin/bash
# mandrel.exe on a Windows console (Wine's, inside an 80x25 tmux window),
# typed at as a user would, run by console_readback.exe, which reads the
# console back before and after: the screen buffer 80x25, every cell yellow
# on green (attribute 0x2E) after three answers, the banner on the top row,
# and the attribute new text gets given back at the end, also after Ctrl-C.
#
#   screen_test.sh wine.sh PREFIX mandrel.exe console_readback.exe
set -euo pipefail
wine=$1
prefix=$(realpath -m "$2")
mandrel=$(realpath "$3")
readback=$(realpath "$4")
socket_base="mandrel-windows-screen-$$"
socket="$socket_base"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# Starts the helper, which runs mandrel, in an 80x25 window; the shell then
# says that the run ended and waits for a last key.
# Each run has a tmux server of its own: a new session on a server that is
# still going away fails ("server exited unexpectedly").
start() {
  local report=$1
  tmux -L "$socket" kill-server 2>/dev/null || true
  socket="$socket_base-$(basename "$report")"
  tmux -L "$socket" -f "$work/tmux.conf" new-session -d -x 80 -y 25 -s screen -- \
    bash -c '"$0" "$1" "$2" "$3" "$4"; echo "console test ended"; read -r' "$wine" "$prefix" "$readback" \
    "Z:${report//\//\\}" "Z:${mandrel//\//\\}"
}
printf 'set -g status off\n' >"$work/tmux.conf"

screen_text() { tmux -L "$socket" capture-pane -p -t screen; }
fail() {
  echo "$1" >&2
  screen_text >&2
  for report in after interrupted; do [[ -f "$work/$report" ]] && sed "s/^/$report: /" "$work/$report" >&2; done
  exit 1
}
# A loaded machine can keep Wine's console from showing a text for many
# seconds; a minute is waited before it counts as never shown.
await() {
  local deadline=$((SECONDS + 60))
  until screen_text | grep -qF -- "$1"; do
    ((SECONDS <= deadline)) || fail "never appeared: $1"
    sleep 0.1
  done
}

expect() { grep -qx -- "$2" "$work/$1" || fail "$3"; }

# Three answers: the whole screen set up, the colours given back.
start "$work/after"
await "Wire type: music wire [0] or phosphorus bronze (1) [0] ?"
tmux -L "$socket" send-keys -t screen "" Enter
await "Wire diameter [0.04 in] ?"
tmux -L "$socket" send-keys -t screen "" Enter
await "Spring inside diameter [0.203 in] ?"
tmux -L "$socket" send-keys -t screen "" Enter
await "console test ended"
expect after "size 80 25" "the screen buffer is not 80x25"
expect after "cells 2000 of 002e: 2000" "not every cell is yellow on green"
expect after "top Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION" "no banner on the top row"
expect after "status 0" "mandrel did not end with status 0"
own=$(sed -n 's/^before //p' "$work/after")
expect after "attribute $own" "the console's own attribute $own was not given back"
screen_text | grep -qF "Recommended mandrel diameter = 0.180 in" || fail "no result on the screen"

# Ctrl-C at the first question: the colours are given back all the same.
start "$work/interrupted"
await "Wire type: music wire [0] or phosphorus bronze (1) [0] ?"
tmux -L "$socket" send-keys -t screen C-c
await "console test ended"
expect interrupted "attribute $own" "after Ctrl-C the console's own attribute $own was not given back"
expect interrupted "cells 2000 of 002e: 2000" "after Ctrl-C the screen is not yellow on green"
# STATUS_CONTROL_C_EXIT, 0xC000013A, as a console program ended by Ctrl-C has.
expect interrupted "status 3221225786" "after Ctrl-C mandrel did not end with STATUS_CONTROL_C_EXIT"

echo "mandrel.exe on the console: 80x25, every cell 0x2E, the banner on top, attribute $own given back, also after Ctrl-C, which ends it with 0xC000013A"
