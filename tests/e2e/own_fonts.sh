#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program draws with its own faces and its own font configuration: from start to close it
# opens no font file of the system, no font rule and no font cache, whatever the system has.
# Runs the program under strace in an X server of its own and closes it with the key C.
#
#   own_fonts.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${LUMETRA_E2E_DISPLAY:-}" ]; then
  for tool in Xvfb xdotool strace; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (tools/ensure-packages installs it)"; exit 1; }
  done
  LUMETRA_E2E_DISPLAY=1 exec "$(dirname "$0")/../../tools/on-x-server" 1600x900x24 "$0" "$@"
fi

unset QT_QPA_PLATFORM FONTCONFIG_FILE FONTCONFIG_PATH
# A sanitizer build's leak check cannot run under strace (it would end the program with code 1).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
strace -f -qq -e trace=open,openat,stat,newfstatat,access -o "$log" "$program" &
pid=$!

window=$("$(dirname "$0")/../../tools/wait-for-window" Lumetra "$pid") || { kill "$pid" 2>/dev/null; exit 1; }
sleep 0.5
# The window is gone as soon as the key goes down; sending the release fails.
xdotool key --window "$window" c 2>/dev/null || true
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the program ended with exit code $status"; exit 1; }

# The system's font configuration, its rules, its caches and its font files.
if grep -E '"(/etc/fonts|/usr/share/fontconfig|/usr/share/fonts|/usr/local/share/fonts|/var/cache/fontconfig|[^"]*/\.config/fontconfig|[^"]*/\.fonts|[^"]*/\.cache/fontconfig|[^"]*/\.local/share/fonts)' "$log" >"$log.found"; then
  echo "the program looked at the system's fonts:"
  sed 's/^/  /' "$log.found" | head -20
  rm -f "$log.found"
  exit 1
fi
rm -f "$log.found"
echo "no font file, rule or cache of the system opened"
