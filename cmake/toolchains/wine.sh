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
  # What each step printed, with Wine's error messages on, is kept beside
  # the prefix and shown when the prefix cannot be started.
  log=$prefix.start.log
  : >"$log"
  # A prefix is made once its system libraries are there: wineboot writes
  # its registry first, so a registry alone may be what a failed start
  # left (seen once: "failed to map the shared user data", then no
  # kernel32.dll for every program after it).
  prefix_made() { [[ -f "$prefix/system.reg" && -f "$prefix/drive_c/windows/system32/kernel32.dll" ]]; }
  start_once() {
    # A server that is running already (persistent or not) is replaced by a
    # persistent one.
    # The server, and the services wineboot starts, outlive this script:
    # none of them may hold its output, or whoever reads that (CTest) waits
    # for them to end; they hold the log instead.
    "$server" -k </dev/null >>"$log" 2>&1 || true
    "$server" -w </dev/null >>"$log" 2>&1 || true
    "$server" -p </dev/null >>"$log" 2>&1 || { echo "wineserver -p: exit $?" >>"$log"; return 1; }
    if ! prefix_made; then
      WINEDEBUG=err+all "$wine" wineboot --init </dev/null >>"$log" 2>&1 ||
        { echo "wineboot --init: exit $?" >>"$log"; return 1; }
    fi
    WINEDEBUG=err+all "$wine" wineboot --update </dev/null >>"$log" 2>&1 || true
    prefix_made || { echo "no kernel32.dll in the prefix" >>"$log"; return 1; }
  }
  # A start on a fresh prefix has been seen to fail within a fraction of a
  # second, once, where every run before it had passed; so it is tried up
  # to three times, each from no server at all.
  for attempt in 1 2 3; do
    echo "== start $attempt" >>"$log"
    if start_once; then
      exit 0
    fi
    # A prefix that wineboot left half made is made again from nothing,
    # once its server is gone.
    "$server" -k </dev/null >>"$log" 2>&1 || true
    "$server" -w </dev/null >>"$log" 2>&1 || true
    prefix_made || rm -rf "${prefix:?}"/*
  done
  echo "the Wine prefix $prefix could not be started; what Wine printed:" >&2
  cat "$log" >&2
  exit 1
fi
exec "$wine" "$@"
