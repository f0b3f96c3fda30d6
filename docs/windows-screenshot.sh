#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot-windows.png: the Windows build (the windows preset) under Wine in an X
# server of its own, the client area of its window right after start, and says how many of its
# pixels differ from the desktop's screenshot (docs/screenshot.png) of the same moment.
#
#   docs/windows-screenshot.sh [BUILD_DIR [OUTPUT]]   (defaults: build/windows, docs/screenshot-windows.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/windows}")
output=$(realpath -m "${2:-$root/docs/screenshot-windows.png}")

if [ -z "${LUMETRA_SHOT_DISPLAY:-}" ]; then
  LUMETRA_SHOT_DISPLAY=1 exec "$root/tools/on-x-server" 1600x900x24 "$0" "$build" "$output"
fi

export LUMETRA_WINEPREFIX=$build/wine-prefix-x
# Where the window's client area lies on the screen, as the program lays it out.
read -r x y width height < <("$root/tools/on-wine" "$build/tests/win32/window_places.exe" |
  python3 -c 'import json, sys; d = json.load(sys.stdin); print(*d["origin"], *d["client"])')
"$root/tools/on-wine" "$build/app/lumetra.exe" &
pid=$!
window=$("$root/tools/wait-for-window" Lumetra "$pid" 30) || exit 1
sleep 1  # the first frame painted and the focus on its first button
import -window root -crop "${width}x${height}+${x}+${y}" +repage "$output"
xdotool key --window "$window" alt+F4
wait "$pid"
echo "$output: ${width}x${height} at $x,$y"
exact=$(compare -metric AE "$root/docs/screenshot.png" "$output" null: 2>&1 || true)
close=$(compare -metric AE -fuzz 10% "$root/docs/screenshot.png" "$output" null: 2>&1 || true)
echo "pixels that differ from docs/screenshot.png: $exact of $((width * height)) ($close by more than 10 %)"
