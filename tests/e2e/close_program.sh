#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Lumetra in an X server of its own, waits for its window, closes it and checks that the
# process ends with exit code 0 within a few seconds.
#
#   close_program.sh PROGRAM key|wm WM_CLOSE_HELPER
#     key: types the close key C into the window
#     wm:  sends the close request that a window manager sends when its close box is clicked
#
# LUMETRA_E2E_SCREEN sets the X server's screen (default 1600x900x24); on a screen smaller than
# the window, the script also checks that the window lies wholly on the screen. Several screens
# separated by commas make a display of as many X screens; the program is started on screen 0
# (DISPLAY=:N.0), and its window must lie wholly on that one. With
# LUMETRA_E2E_DESKTOP_ENTRY set to a desktop entry, it checks that the entry's StartupWMClass is
# the class in the window's WM_CLASS, by which a dock ties the window to its launcher.
set -euo pipefail

program=$1 how=$2 helper=${3:-}

if [ -z "${LUMETRA_E2E_DISPLAY:-}" ]; then
  for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (tools/ensure-packages installs it)"; exit 1; }
  done
  LUMETRA_E2E_DISPLAY=1 exec "$(dirname "$0")/../../tools/on-x-server" "${LUMETRA_E2E_SCREEN:-1600x900x24}" "$0" "$@"
fi

unset QT_QPA_PLATFORM  # the real X server, not the offscreen one of the unit tests
[[ ${LUMETRA_E2E_SCREEN:-} == *,* ]] && export DISPLAY=$DISPLAY.0
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$("$(dirname "$0")/../../tools/wait-for-window" Lumetra "$pid") || exit 1
sleep 0.5  # let the program finish starting: the focus goes to its first button

if [ -n "${LUMETRA_E2E_SCREEN:-}" ]; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r screen_width screen_height < <(xdotool getdisplaygeometry --screen 0)
  if ((SCREEN != 0 || X < 0 || Y < 0 || X + WIDTH > screen_width || Y + HEIGHT > screen_height)); then
    echo "the window (${WIDTH}x${HEIGHT} at $X,$Y on screen $SCREEN) does not fit screen 0 (${screen_width}x${screen_height})"
    exit 1
  fi
  echo "the window (${WIDTH}x${HEIGHT} at $X,$Y) fits screen 0 (${screen_width}x${screen_height})"
fi

if [ -n "${LUMETRA_E2E_DESKTOP_ENTRY:-}" ]; then
  # WM_CLASS(STRING) = "instance", "class"
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
  startup=$(sed -n 's/^StartupWMClass=//p' "$LUMETRA_E2E_DESKTOP_ENTRY")
  if [ -z "$startup" ] || [ "$class" != "$startup" ]; then
    echo "the window's class \"$class\" is not the desktop entry's StartupWMClass \"$startup\""
    exit 1
  fi
  echo "window class $class, as the desktop entry says"
fi

case $how in
  # The window is gone as soon as the key goes down, so sending the key's release fails; the
  # exit code below tells whether the press did its work.
  key) xdotool key --window "$window" c 2>/dev/null || true ;;
  wm) "$helper" "$window" ;;
  *) echo "unknown way to close: $how"; exit 2 ;;
esac

for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program still runs 5 s after the close ($how)"
  exit 1
fi
status=0
wait "$pid" || status=$?
trap - EXIT
echo "closed by $how, exit code $status"
[ "$status" -eq 0 ]
