#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the window in an X server at 96 dpi and compares it pixel by pixel with the
# screenshot in the README: the look at ratio 1 must not change unnoticed.
#
#   look_unchanged.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1 source=$2
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
"$source/docs/screenshot.sh" "$program" "$shot" >/dev/null
differing=$(compare -metric AE "$shot" "$source/docs/screenshot.png" null: 2>&1) || true
echo "pixels that differ from docs/screenshot.png: $differing"
[ "$differing" = "0" ]
