#!/bin/bash
# Runs mandrel in a real terminal (tmux, 80x25) and checks what the screen
# shows: the banner on the top row, the result, yellow text on green cells.
set -euo pipefail

mandrel=$1
socket="mandrel-terminal-test-$$"
config=$(mktemp)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -f "$config"' EXIT

printf 'set -g status off\n' > "$config"

# The pane's shell reports mandrel's exit status below the dialogue, then
# keeps the screen as it is until a last key is sent.
tmux -L "$socket" -f "$config" new-session -d -x 80 -y 25 -s dialogue -- \
  bash -c '"$0"; echo "exit status $?"; read -r' "$mandrel"

screen_text() { tmux -L "$socket" capture-pane -p -t dialogue; }

# Waits until the screen shows the text (capture-pane drops trailing blanks);
# fails after ten seconds.
await() {
  local deadline=$((SECONDS + 10))
  until screen_text | grep -qF -- "$1"; do
    if ((SECONDS > deadline)); then
      echo "never appeared: $1" >&2
      screen_text >&2
      exit 1
    fi
    sleep 0.05
  done
}

answer() { tmux -L "$socket" send-keys -t dialogue -- "$1" Enter; }

await "Wire type: music wire [0] or phosphorus bronze (1) [0] ?"
answer ""
await "Wire diameter [0.04 in] ?"
answer "0.1"
await "Spring inside diameter [0.203 in] ?"
answer "1"
await "Recommended mandrel diameter = 0.828 in"
await "exit status 0"

top_row=$(screen_text | head -n 1)
if [[ "$top_row" != "Brenwick's SPRING WINDING MANDREL DIAMETER CALCULATION" ]]; then
  echo "top row: '$top_row'" >&2
  exit 1
fi

# With -e the capture carries the colours of the text: the screen is yellow
# (93) on green (42) from its first cell, and nothing changes them after.
colours=$(tmux -L "$socket" capture-pane -p -e -t dialogue)
start=$'\e[93m\e[42mBrenwick\'s'
sequences=$(printf '%s' "$colours" | grep -o $'\e\[[0-9;]*m' | wc -l)
if [[ "$colours" != "$start"* || "$sequences" != 2 ]]; then
  echo "colours of the screen:" >&2
  printf '%s\n' "$colours" | cat -v >&2
  exit 1
fi
answer ""
echo "terminal dialogue: banner on top, result shown, yellow on green"
