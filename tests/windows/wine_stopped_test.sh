#!/bin/bash
# Ends the Wine prefix's server after the Windows tests, and fails when any
# Wine process of this prefix is still running then.
set -euo pipefail
wine=$1
prefix=$(realpath -m "$2")
"$wine" "$prefix" --stop
left=""
for environ in /proc/[0-9]*/environ; do
  pid=${environ#/proc/}
  pid=${pid%/environ}
  if tr '\0' '\n' <"$environ" 2>/dev/null | grep -qxF "WINEPREFIX=$prefix"; then
    left+=" $pid($(cat "/proc/$pid/comm" 2>/dev/null || true))"
  fi
done
if [[ -n "$left" ]]; then
  echo "Wine processes of $prefix still running:$left" >&2
  exit 1
fi
echo "no Wine process of the prefix is left"
