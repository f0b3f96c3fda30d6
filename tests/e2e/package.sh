#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian (no error, no warning), unpacks it into a
# scratch root and checks that it holds what a desktop needs and depends on the libraries the
# program links; then starts the unpacked program in an X server, checks that its window's class
# is the one its desktop entry names, and closes it.
#
#   package.sh BUILD_DIR APP_ID CLOSE_SCRIPT
set -euo pipefail
build=$1 id=$2 close=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/lumetra_*.deb)
echo "package: $(basename "$deb"), Depends: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "Depends does not name the Qt libraries"; exit 1; }

# Every tag is shown; errors and warnings fail the test. lintian says why it runs as root.
lintian --info --display-experimental --pedantic --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
sed '/running with root privileges/d' "$scratch/lintian.log"
if grep -q '^[EW]: ' "$scratch/lintian.log"; then
  echo "lintian reports errors or warnings"
  exit 1
fi
echo "lintian: no error, no warning"

root=$scratch/root
dpkg -x "$deb" "$root"
expected=(
  usr/bin/lumetra
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man1/lumetra.1.gz
  usr/share/man/de/man1/lumetra.1.gz
  usr/share/doc/lumetra/copyright
  usr/share/doc/lumetra/changelog.Debian.gz
)
for size in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
missing=0
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || { echo "missing from the package: /$file"; missing=1; }
done
[ "$missing" -eq 0 ] || exit 1

LUMETRA_E2E_DESKTOP_ENTRY="$root/usr/share/applications/$id.desktop" "$close" "$root/usr/bin/lumetra" key
