#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the program's page (LUMETRA_WEB_PAGE) in Chromium as a window of its own (without the
# bar that warns of the sandbox switched off for tests), with the
# browser's bridge to the accessibility bus on, the way a screen reader's user opens it.
# Its profile lies in HOME, which the lesson gives it and removes.
export ACCESSIBILITY_ENABLED=1
exec /usr/lib/chromium/chromium --no-sandbox --test-type --disable-gpu --force-renderer-accessibility --no-first-run \
  --no-default-browser-check --user-data-dir="$HOME/chromium" --window-size=1200,700 --app="file://$LUMETRA_WEB_PAGE"
