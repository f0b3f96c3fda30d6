#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Lumetra where it cannot open its window, and with an argument it does not take; and
# takes its display away while it runs. Each case must end with its exit code and exactly one
# line on stderr that names the real cause (no English line of the toolkit or the display
# libraries); none may end in a signal (an abort would leave exit code 134).
#
#   start_failures.sh PROGRAM
set -uo pipefail
program=$1
failed=0
scratch=$(mktemp -d)
servers=()
trap 'kill "${servers[@]}" 2>/dev/null; rm -rf "$scratch"' EXIT

# server ARGUMENT...: starts an X server (Xvfb) on a free display, named in $display.
server() {
  local fifo=$scratch/displayfd
  mkfifo "$fifo"
  Xvfb -displayfd 3 -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 &
  servers+=($!)
  display=:$(head -n 1 "$fifo")
  rm "$fifo"
}

# check CASE CODE PATTERN STATUS STDERR: one line matching PATTERN, exit code CODE.
check() {
  local name=$1 code=$2 pattern=$3 status=$4 stderr=$5 lines
  lines=$(printf '%s\n' "$stderr" | grep -c .)
  if [ "$status" -ne "$code" ] || [ "$lines" -ne 1 ] || ! grep -q -- "$pattern" <<<"$stderr"; then
    echo "FAIL ($name): exit code $status (expected $code), stderr:"
    printf '%s\n' "$stderr" | sed 's/^/  | /'
    failed=1
  else
    echo "ok ($name): $stderr"
  fi
}

# expect CODE PATTERN [ENV SETTING...] [-- ARGUMENT...]: the settings go to env(1).
expect() {
  local code=$1 pattern=$2 settings=() stderr status lines
  shift 2
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do settings+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  stderr=$(timeout 20 env -u WAYLAND_DISPLAY "${settings[@]}" "$program" "$@" 2>&1 >/dev/null)
  status=$?
  check "${settings[*]} $*" "$code" "$pattern" "$status" "$stderr"
}

# A server that wants a key the user does not hold (a program started with sudo).
xauth -q -f "$scratch/cookies" add :0 . "$(mcookie)" 2>/dev/null
server -auth "$scratch/cookies"
refusing=$display
# A server of 256 colours, on which the toolkit cannot paint.
server -screen 0 1600x900x8
paletted=$display
mkdir -m 700 "$scratch/runtime"

expect 1 'xvfb-run lumetra' -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect 1 'Anzeige „:97“' -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97
expect 1 'Plattform „bogus“' QT_QPA_PLATFORM=bogus
expect 1 'Keine der Plattformen .*„bogus“: gibt es nicht; „xcb“: keine Verbindung zur Anzeige „:97“' \
  'QT_QPA_PLATFORM=bogus;xcb' DISPLAY=:97
expect 1 'Kein Wayland-Compositor' QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$scratch/runtime"
# Without QT_QPA_PLATFORM, Qt tries the Wayland compositor WAYLAND_DISPLAY names, then X11.
expect 1 'Keine grafische Anzeige nutzbar: „wayland“: kein Wayland-Compositor .*„xcb“: DISPLAY ist nicht gesetzt' \
  -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY=wayland-97 XDG_RUNTIME_DIR="$scratch/runtime"
expect 1 "Anzeige „$refusing“ verweigert die Verbindung (keine Berechtigung)" -u QT_QPA_PLATFORM \
  DISPLAY="$refusing" XAUTHORITY="$scratch/no-cookies"
expect 1 'nur 8 Bit Farbtiefe' -u QT_QPA_PLATFORM DISPLAY="$paletted"
expect 2 'Aufruf: lumetra' -u DISPLAY -- -platform offscreen
expect 2 'Aufruf: lumetra' -u DISPLAY -- -reverse

# The display goes away while the window is open: the X server ends.
server
(
  export DISPLAY=$display
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  "$program" 2>"$scratch/lost" >/dev/null &
  pid=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Lumetra$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  kill "${servers[-1]}"
  status=0
  wait "$pid" || status=$?
  check "display lost" 1 "Verbindung zur Anzeige „$display“ ist abgebrochen" "$status" "$(cat "$scratch/lost")"
  exit $failed
) || failed=1
exit $failed
