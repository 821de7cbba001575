#!/bin/bash
# Runs mandrel in a real terminal (tmux, 80x25) and checks what the screen
# shows: the banner on the top row, the result, yellow text on green cells,
# and the terminal's own colours after the run, also after Ctrl-C.
set -euo pipefail

mandrel=$1
socket_base="mandrel-terminal-test-$$"
socket="$socket_base"
config=$(mktemp)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -f "$config"' EXIT

printf 'set -g status off\n' > "$config"

# Starts mandrel (with the environment given) in an 80x25 pane whose shell
# then reports the exit status below the dialogue and keeps the screen as it
# is until a last key is sent. The shell traps SIGINT, so that Ctrl-C ends
# mandrel only; mandrel itself starts with the default action.
# Each run has a tmux server of its own: a new session on a server that is
# still going away fails ("server exited unexpectedly").
runs=0
start() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  runs=$((runs + 1))
  socket="$socket_base-$runs"
  tmux -L "$socket" -f "$config" new-session -d -x 80 -y 25 -s dialogue -- \
    bash -c 'trap : INT; env "$@" "$0"; echo "exit status $?"; read -r' "$mandrel" "$@"
}

screen_text() { tmux -L "$socket" capture-pane -p -t dialogue; }
# With -e the capture carries the colours of the text.
screen_colours() { tmux -L "$socket" capture-pane -p -e -t dialogue; }

fail() {
  echo "$1" >&2
  screen_colours | cat -v >&2
  exit 1
}

# Waits until the screen shows the text (capture-pane drops trailing blanks);
# fails after ten seconds.
await() {
  local deadline=$((SECONDS + 10))
  until screen_text | grep -qF -- "$1"; do
    if ((SECONDS > deadline)); then
      fail "never appeared: $1"
    fi
    sleep 0.05
  done
}

answer() { tmux -L "$socket" send-keys -t dialogue -- "$1" Enter; }

expect_banner_on_top() {
  local top_row
  top_row=$(screen_text | head -n 1)
  [[ "$top_row" == "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION" ]] || fail "top row: '$top_row'"
}

# The shell's line after the run is in the terminal's own colours: tmux
# writes those as 39 and 49, and no yellow (93) or green (42) is on it.
expect_own_colours_after() {
  local line
  line=$(screen_colours | grep -F -- "$1")
  local after=${line#*"$1"}
  [[ "$line" == *$'\e[39m\e[49m'"$1"* && "$after" != *$'\e[93m'* && "$after" != *$'\e[42m'* ]] ||
    fail "not in the terminal's own colours: $1"
}

# A whole dialogue: yellow (93) on green (42) from the first cell, the
# result shown, and the colours given back at the end.
start
await "Wire type: music wire [0] or phosphorus bronze (1) [0] ?"
answer ""
await "Wire diameter [0.04 in] ?"
answer "0.1"
await "Spring inside diameter [0.203 in] ?"
answer "1"
await "Recommended mandrel diameter = 0.828 in"
await "exit status 0"
expect_banner_on_top
[[ "$(screen_colours)" == $'\e[93m\e[42mBrenwick\'s'* ]] || fail "the screen is not yellow on green"
expect_own_colours_after "exit status 0"
answer ""

# Ctrl-C at the first question: the colours go back, and the shell sees the
# status of SIGINT.
start
await "Wire type: music wire [0] or phosphorus bronze (1) [0] ?"
tmux -L "$socket" send-keys -t dialogue C-c
await "exit status 130"
expect_own_colours_after "exit status 130"
answer ""

# NO_COLOR: the screen is cleared and sized but every cell keeps the
# terminal's own colours.
start NO_COLOR=1
await "Wire type: music wire [0] or phosphorus bronze (1) [0] ?"
answer ""
answer ""
answer ""
await "exit status 0"
expect_banner_on_top
if screen_colours | grep -q $'\e\\[[0-9;]*m'; then
  fail "NO_COLOR=1 still coloured the screen"
fi
answer ""
echo "terminal dialogue: banner on top, yellow on green, colours given back at the end and after Ctrl-C, none with NO_COLOR"
