#!/bin/bash
# The rooms of mandrel/ include only downward: the engine nothing of the
# console and nothing of stdio; a console room only its own, the rooms
# below it and the engine. Fails on any include that runs back up.
set -euo pipefail
cd "$(dirname "$0")/../../mandrel"

# Each console room and its rank: a room may include its own and lower ranks.
declare -A rank=([text]=0 [platform]=0 [session]=1 [words]=2 [questions]=3 [command_line]=3 [modes]=4 [app]=5)
failed=0

while IFS= read -r -d '' file; do
  if grep -nE '#include ("\.\./|"console/|"(words|modes|questions|command_line|session|text|platform|app)/|<console_io|<screen|<cstdio>|<stdio\.h>)' "$file"; then
    echo "$file: the engine includes what it must not" >&2
    failed=1
  fi
done < <(find engine -name '*.[ch]pp' -print0)

while IFS= read -r -d '' file; do
  room=${file#console/}
  room=${room%%/*}
  while IFS= read -r included; do
    target=${included%%/*}
    [[ "$target" == engine || -z "${rank[$target]+set}" ]] && continue
    if ((rank[$target] > rank[$room])); then
      echo "$file includes $included: up from $room to $target" >&2
      failed=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find console -name '*.[ch]pp' -print0)
exit $failed
