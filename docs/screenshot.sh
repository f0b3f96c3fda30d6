#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png: starts the built program in an X server of its own, waits for its
# window, photographs the screen and cuts out the window's client area.
#
#   docs/screenshot.sh [PROGRAM [OUTPUT]]
#   (defaults: build/release/app/lumetra, as ./run builds it, and docs/screenshot.png)
set -euo pipefail
root=$(dirname "$0")/..
program=$(realpath "${1:-$root/build/release/app/lumetra}")
output=$(realpath -m "${2:-$root/docs/screenshot.png}")

if [ -z "${LUMETRA_SHOT_DISPLAY:-}" ]; then
  LUMETRA_SHOT_DISPLAY=1 exec "$root/tools/on-x-server" 1600x900x24 "$0" "$program" "$output"
fi

unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$("$root/tools/wait-for-window" Lumetra "$pid") || exit 1
sleep 1  # the first frame painted and the focus on its first button
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "$output: ${WIDTH}x${HEIGHT} at ${X},${Y}"
