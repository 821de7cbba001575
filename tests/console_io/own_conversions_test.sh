#!/bin/bash
# The library writes and reads every number itself: its static library
# calls no function of the C library's printf, scanf or strto families, and
# switches no locale.
set -euo pipefail
library=$1
found=$(nm -u "$library" | awk '{print $NF}' | grep -E '^(str|wcs)to|printf$|scanf$|locale$' | sort -u || true)
if [[ -n "$found" ]]; then
  echo "console_io calls the C library's conversions:" >&2
  echo "$found" >&2
  exit 1
fi
echo "console_io converts every number itself"
