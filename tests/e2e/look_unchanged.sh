#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the window in an X server at 96 dpi under several desktop themes and compares each
# picture pixel by pixel with the screenshot in the README: the look at ratio 1 must not change
# unnoticed, and no theme, dark or light, GTK, KDE or plain Qt, may change it at all. Each theme
# darkens a bare Qt window; the GTK ones need Qt's GTK platform theme (qt6-gtk-platformtheme).
#
#   look_unchanged.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$1 source=$2
themes=$(dirname "$0")/themes
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT

plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if [ ! -e "$plugins/platformthemes/libqgtk3.so" ]; then
  echo "Qt's GTK platform theme is not installed (qt6-gtk-platformtheme): the GTK themes would not be tried"
  exit 1
fi

failed=0
# look NAME [ENV SETTING...]: the settings go to env(1).
look() {
  local name=$1 differing
  shift
  env -u XDG_CURRENT_DESKTOP -u GTK_THEME -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE "$@" \
    "$source/docs/screenshot.sh" "$program" "$shot" >/dev/null || { echo "FAIL $name: no picture"; failed=1; return; }
  differing=$(compare -metric AE "$shot" "$source/docs/screenshot.png" null: 2>&1)
  echo "$name: pixels that differ from docs/screenshot.png: $differing"
  [ "$differing" = "0" ] || failed=1
}

look "plain Qt"
look "GTK, Adwaita dark" XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark
look "GTK, dark variant preferred" XDG_CURRENT_DESKTOP=XFCE XDG_CONFIG_HOME="$themes/gtk-prefer-dark"
look "KDE, dark colour scheme" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$themes/kde-dark"
look "another style asked for" QT_STYLE_OVERRIDE=Windows
exit $failed
