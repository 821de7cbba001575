#!/bin/bash
# Ends the Wine prefix's server after the Windows tests, and with it every
# Wine process of the prefix; fails when one is still running then.
set -euo pipefail
wine=$1
prefix=$(realpath -m "$2")

# The processes whose environment names this prefix.
of_the_prefix() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "WINEPREFIX=$prefix"; then
      echo "$pid"
    fi
  done
}

"$wine" "$prefix" --stop
# A process that outlived an earlier server (one killed without -k) is
# no longer the server's to end: it is ended here.
for pid in $(of_the_prefix); do
  kill -KILL "$pid" 2>/dev/null || true
done
left=""
for pid in $(of_the_prefix); do
  state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo gone)
  [[ "$state" == Z || "$state" == gone ]] || left+=" $pid($(cat "/proc/$pid/comm" 2>/dev/null || true))"
done
if [[ -n "$left" ]]; then
  echo "Wine processes of $prefix still running:$left" >&2
  exit 1
fi
echo "no Wine process of the prefix is left"
