#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Lumetra where it cannot open its window, and with an argument it does not take. Each
# case must end with its exit code and exactly one line on stderr that names the problem; none
# may end in a signal (an abort would leave exit code 134).
#
#   start_failures.sh PROGRAM
set -uo pipefail
program=$1
failed=0

# expect CODE PATTERN [ENV SETTING...] [-- ARGUMENT...]: the settings go to env(1).
expect() {
  local code=$1 pattern=$2 settings=() stderr status lines
  shift 2
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do settings+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  stderr=$(env "${settings[@]}" "$program" "$@" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$stderr" | grep -c .)
  if [ "$status" -ne "$code" ] || [ "$lines" -ne 1 ] || ! grep -q -- "$pattern" <<<"$stderr"; then
    echo "FAIL (${settings[*]} $*): exit code $status (expected $code), stderr:"
    printf '%s\n' "$stderr" | sed 's/^/  | /'
    failed=1
  else
    echo "ok (${settings[*]} $*): $stderr"
  fi
}

expect 1 'xvfb-run lumetra' -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect 1 'Anzeige „:97“' -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97
expect 1 'Plattform „bogus“' QT_QPA_PLATFORM=bogus
expect 2 'Aufruf: lumetra' -u DISPLAY -- -platform offscreen
expect 2 'Aufruf: lumetra' -u DISPLAY -- -reverse
exit $failed
