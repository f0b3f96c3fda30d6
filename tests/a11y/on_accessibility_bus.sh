#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command the way a screen reader's desktop runs programs: in an X server of its own,
# with a session bus and the accessibility bus on it, and Qt's bridge to that bus switched on.
# Exits 77 (skipped) when a tool it needs is not installed.
#
#   on_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ -z "${LUMETRA_ON_BUS:-}" ]; then
  for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (tools/ensure-packages installs it)"; exit 77; }
  done
  LUMETRA_ON_BUS=1 exec "$(dirname "$0")/../../tools/on-x-server" 1600x900x24 dbus-run-session -- "$0" "$@"
fi

unset QT_QPA_PLATFORM  # the real X server
# Without a screen reader running, the bus says none listens; Qt's bridge then stays off.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Qt's bridge waits for the accessibility bus to appear; a desktop session starts it at login,
# here the session bus starts it on this first question (and it starts its registry).
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec "$@"
