#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole process, start -> first painted frame -> close, for lumetra beside two floors: a bare
# Qt window of the same size with as many texts (text_window) and Qt's smallest window, one label
# (label_window), on an X server of its own (tools/on-x-server). The three programs are run in
# turn, after one unmeasured run of each; the medians are printed with lumetra's ratio to each
# floor, and the median of lumetra's first frame divided by the label window's within each round. No session bus is started: Qt would otherwise have one launched,
# which outlives the run and costs each start some milliseconds.
#
#   bench/startup.sh [build directory (default build/bench)] [runs (default 10)]
set -euo pipefail

build=$(realpath "${1:-build/bench}")
runs=${2:-10}

if [[ "${LUMETRA_STARTUP_ON_XVFB:-}" != 1 ]]; then
    LUMETRA_STARTUP_ON_XVFB=1 exec "$(dirname "$0")/../tools/on-x-server" 1280x1024x24 "$0" "$build" "$runs"
fi

probe="$build/bench/startup_probe"
runtime=$(mktemp -d)
results=$(mktemp -d)
trap 'rm -rf "$runtime" "$results"' EXIT
export XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS=disabled:

measure() {  # title program
    "$probe" "$1" "$2"
}

measure "Lumetra" "$build/app/lumetra" >/dev/null
measure "Text window" "$build/bench/text_window" >/dev/null
measure "Label window" "$build/bench/label_window" >/dev/null
for ((i = 0; i < runs; ++i)); do
    measure "Lumetra" "$build/app/lumetra" >>"$results/lumetra"
    measure "Text window" "$build/bench/text_window" >>"$results/floor"
    measure "Label window" "$build/bench/label_window" >>"$results/label"
done

if awk '$5 != 0 { bad = 1 } END { exit !bad }' "$results/lumetra" "$results/floor" "$results/label"; then
    echo "a program ended with a non-zero status" >&2
    exit 1
fi

median() {  # file column
    sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf "%d runs each, medians\n" "$runs"
printf "%-28s %10s %10s %8s\n" "phase" "lumetra" "floor" "ratio"
row() {  # name column unit [floor file]
    local l m
    l=$(median "$results/lumetra" "$2")
    m=$(median "$results/${4:-floor}" "$2")
    printf "%-28s %10.1f %10.1f %8.2f %s\n" "$1" "$l" "$m" "$(awk -v l="$l" -v m="$m" 'BEGIN { print l / m }')" "$3"
}
row "start -> window mapped" 1 ms
row "start -> first frame" 2 ms
row "close request -> exit" 3 ms
row "start -> exit (total)" 4 ms
row "CPU to first frame" 6 ms
row "peak resident memory" 7 KiB
# Beside Qt's smallest window: the medians, and the median of the ratios within each round.
row "label: start -> first frame" 2 ms label
paste -d' ' "$results/lumetra" "$results/label" | awk '{ print $2 / $9 }' >"$results/ratios"
printf "%-28s %10s %10s %8.2f %s\n" "label: first frame, paired" - - "$(median "$results/ratios" 1)" ratio
