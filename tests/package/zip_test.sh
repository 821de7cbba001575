#!/bin/bash
# Checks the Windows zip: it holds the program, its manual as text, the
# README, the licence and the changelog, side by side, and nothing else.
#
#   zip_test.sh ZIP
set -euo pipefail

zip=$1
cmake -E tar tf "$zip"
listed=$(cmake -E tar tf "$zip" | sed 's#^[^/]*/##' | grep -v '/$' | sort)
expected=$(printf '%s\n' CHANGELOG.md LICENSE README.md mandrel.exe mandrel.txt)
if [[ "$listed" != "$expected" ]]; then
  printf 'the zip holds:\n%s\n' "$listed" >&2
  exit 1
fi
echo "the zip holds the program and its documents"
