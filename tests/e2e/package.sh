#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a scratch root and checks that it holds what a
# desktop needs and depends on the libraries the program links; then starts the unpacked
# program in an X server and closes it.
#
#   package.sh BUILD_DIR SOURCE_DIR APP_ID CLOSE_SCRIPT
set -euo pipefail
build=$1 source=$2 id=$3 close=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/lumetra_*.deb)
echo "package: $(basename "$deb"), Depends: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "Depends does not name the Qt libraries"; exit 1; }

root=$scratch/root
dpkg -x "$deb" "$root"
expected=(
  usr/bin/lumetra
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/lumetra.1
)
for size in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for license in "$source"/fonts/licenses/*; do
  [ -e "$license" ] && expected+=("usr/share/doc/lumetra/fonts/$(basename "$license")")
done
missing=0
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || { echo "missing from the package: /$file"; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1

"$close" "$root/usr/bin/lumetra" key
