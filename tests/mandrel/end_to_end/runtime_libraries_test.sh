#!/bin/bash
# mandrel needs nothing but the C library when it runs: no C++ runtime, no
# maths library, no compiler runtime (each one is a library for the loader
# to find and resolve at every start).
set -euo pipefail
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
if [[ "$needed" != "libc.so.6 " ]]; then
  echo "mandrel needs: $needed(expected only libc.so.6)" >&2
  exit 1
fi
echo "mandrel needs only libc.so.6"
