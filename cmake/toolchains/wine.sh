#!/bin/bash
# Runs a Windows program under Wine, in a Wine prefix of its own (the first
# argument) and with Wine's debug messages off: the emulator of the
# cross-compiled build, for CTest and for running mandrel.exe by hand.
#
#   wine.sh PREFIX PROGRAM.exe [ARGUMENT]...
#   wine.sh PREFIX --start     makes the prefix if it is not there and starts
#                              its server for good, so that each program
#                              after it starts at once
#   wine.sh PREFIX --stop      ends the prefix's server, and with it every
#                              Wine process of the prefix (its services)
set -euo pipefail
prefix=$(realpath -m "$1")  # Wine takes only an absolute path
shift
export WINEPREFIX=$prefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64
command -v "$wine" >/dev/null || wine=wine64
server=/usr/lib/wine/wineserver
command -v "$server" >/dev/null || server=wineserver
if [[ "${1:-}" == "--stop" ]]; then
  # -k ends the server and the processes it serves; -w waits for them.
  "$server" -k </dev/null >/dev/null 2>&1 || true
  "$server" -w </dev/null >/dev/null 2>&1 || true
  exit 0
fi
if [[ "${1:-}" == "--start" ]]; then
  mkdir -p "$prefix"
  # A server that is running already (persistent or not) is replaced by a
  # persistent one.
  # The server, and the services wineboot starts, outlive this script: none
  # of them may hold its output, or whoever reads that (CTest) waits for
  # them to end.
  "$server" -k </dev/null >/dev/null 2>&1 || true
  "$server" -p </dev/null >/dev/null 2>&1
  [[ -f "$prefix/system.reg" ]] || "$wine" wineboot --init </dev/null >/dev/null 2>&1
  "$wine" wineboot --update </dev/null >/dev/null 2>&1 || true
  exit 0
fi
exec "$wine" "$@"
