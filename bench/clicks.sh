#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicks as a person makes them, counted in instructions (callgrind) from the X button press to
# the last frame flushed to the screen: a position switched on, the count stepped up and the
# reset, in lumetra and in the bare board (bare_board_window), which makes the same visible
# changes with plain Qt widgets. The clicks are real input (XTEST, through xdotool) on an X server
# of its own (tools/on-x-server); no session bus is started.
#
# Callgrind zeroes its counts when the press reaches the window (Qt's xcb button-press handler)
# and dumps them after every flush of a frame. A click's cost is the sum of the dumps from its
# press until the program is quiet again: press, release and every frame they cause. Before each
# press the pointer is moved to the control and the program left to go quiet, so hovering is not
# counted. Each measured click is repeated; the first run may still load a glyph or a cache once,
# so the median of the later runs is printed. A screenshot after every click checks that it did
# what it should (a read-out, the count, an indicator's colour): a click that misses fails.
#
#   bench/clicks.sh BUILD_DIR [repeats of each measured click (default 4)]
#
# Prints one line per click: name, lumetra's instructions, the floor's, the ratio.
set -euo pipefail

for tool in Xvfb xdotool valgrind import compare convert python3; do
    command -v "$tool" >/dev/null || { echo "clicks.sh: $tool is missing (tools/ensure-packages test installs it)" >&2; exit 1; }
done
build=$(realpath "$1")
repeats=${2:-4}
((repeats >= 2)) || { echo "clicks.sh: at least 2 repeats" >&2; exit 2; }

if [[ "${LUMETRA_CLICKS_ON_XVFB:-}" != 1 ]]; then
    # 1600 × 900 holds the window at its designed place and size (281, 114, 1169 × 606).
    LUMETRA_CLICKS_ON_XVFB=1 exec "$(dirname "$0")/../tools/on-x-server" 1600x900x24 "$0" "$build" "$repeats"
fi

work=$(mktemp -d)
pid=
cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled:

fail() {
    echo "clicks.sh: $*" >&2
    exit 1
}

# Where the controls are, in window coordinates; the same in both programs (the bare board takes
# the window's places), except where noted. Position i (0 = exponent 31) sits at 48 + 32 i.
in_play=6          # the count the clicks start from: positions 26..31
switched=28        # the position switched on (exponent 3)
entering=25        # the position that comes into play when the count steps up from 6
on_before_reset=(26 28 31)
button_x() { echo $((63 + 32 * $1)); }
button_region() { echo "30x25+$((48 + 32 * $1))+53"; }
confirm=(760 476) reset=(760 508) up=(1044 448) down=(1044 464)
confirm_region=177x25+672+464
count_region=49x31+1064+440

dumps() { find "$dir" -name 'cg.[0-9]*' | wc -l; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Waits until the program has drawn no frame and used (almost) no processor for a while.
quiet() {
    local still=0 before after deadline=$((SECONDS + 120))
    before="$(dumps) $(cpu_ticks)"
    while ((still < 3)); do
        ((SECONDS < deadline)) || fail "$name did not go quiet"
        kill -0 "$pid" 2>/dev/null || fail "$name ended"
        sleep 0.25
        after="$(dumps) $(cpu_ticks)"
        read -r d0 t0 <<<"$before"
        read -r d1 t1 <<<"$after"
        if ((d1 == d0 && t1 - t0 <= 1)); then still=$((still + 1)); else still=0; fi
        before=$after
    done
}

shot() { import -window root -crop "$geometry" +repage "$dir/$1.png"; }
differing() { compare -metric AE -extract "$3" "$dir/$1.png" "$dir/$2.png" null: 2>&1 || true; }
same() { [[ "$(differing "$@")" == 0 ]] || fail "$name, $label: $4 changed"; }
changed() { [[ "$(differing "$@")" != 0 ]] || fail "$name, $label: $4 did not change"; }
colour_at() { convert "$dir/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }
indicator() { colour_at "$1" $((61 + 32 * $2)) "$indicator_y"; }

# click LABEL X Y: moves the pointer there, lets the program go quiet, clicks, waits until it is
# quiet again, notes the dumps the click caused and photographs the window as "now" (the shot
# before it becomes "before").
click() {
    label=$1
    xdotool mousemove --window "$window" "$2" "$3"
    quiet
    local first=$(($(dumps) + 1))
    xdotool click 1
    quiet
    echo "$label $first $(dumps)" >>"$dir/clicks"
    mv "$dir/now.png" "$dir/before.png"
    shot now
}

switch() {  # position
    click "$1" "$(button_x "$2")" 65
}

# The set-up: the colour confirmed, the count stepped up to $in_play.
open_board() {
    click setup "${confirm[@]}"
    changed before now "$confirm_region" "the confirm button"
    for ((n = 1; n < in_play; ++n)); do
        click setup "${up[@]}"
        changed before now "$count_region" "the count"
    done
}

measure() {  # name title program total-region indicator-y
    name=$1 total_region=$4 indicator_y=$5
    dir="$work/$name"
    mkdir "$dir"
    valgrind --tool=callgrind --callgrind-out-file="$dir/cg" \
        "--zero-before=QXcbWindow::handleButtonPressEvent(int*" "--dump-after=QBackingStore::flush*" \
        "$3" >"$dir/log" 2>&1 &
    pid=$!
    local deadline=$((SECONDS + 120))
    window=
    until [[ -n "$window" ]]; do
        ((SECONDS < deadline)) || fail "no window \"$2\" appeared"
        sleep 0.5
        window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -1) || true
    done
    eval "$(xdotool getwindowgeometry --shell "$window")"
    geometry="${WIDTH}x${HEIGHT}+$X+$Y"
    until (($(dumps) > 0)); do  # the first frame
        ((SECONDS < deadline)) || fail "$name drew no frame"
        sleep 0.25
    done
    quiet
    shot start
    cp "$dir/start.png" "$dir/now.png"

    open_board
    for ((r = 0; r < repeats; ++r)); do
        switch "switch on" "$switched"
        [[ "$(indicator now "$switched")" == "#FFFF00" ]] || fail "$name: position $switched is not yellow"
        changed before now "$total_region" "the total"
        cp "$dir/before.png" "$dir/off.png"
        switch setup "$switched"
        [[ "$(indicator now "$switched")" != "#FFFF00" ]] || fail "$name: position $switched stayed yellow"
        same off now "$total_region" "the total"
    done
    for ((r = 0; r < repeats; ++r)); do
        click "step up" "${up[@]}"
        changed before now "$count_region" "the count"
        changed before now "$(button_region "$entering")" "position $entering"
        cp "$dir/before.png" "$dir/down.png"
        click setup "${down[@]}"
        same down now "$count_region" "the count"
        same down now "$(button_region "$entering")" "position $entering"
    done
    for ((r = 0; r < repeats; ++r)); do
        ((r == 0)) || open_board
        for position in "${on_before_reset[@]}"; do switch setup "$position"; done
        changed start now "$total_region" "the total"
        click reset "${reset[@]}"
        same start now "$total_region" "the total"
        same start now "$count_region" "the count"
        changed before now "$confirm_region" "the confirm button"
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# The total and the indicators are where each program has them.
measure lumetra Lumetra "$build/app/lumetra" 120x22+352+544 120
measure floor "Bare board" "$build/bench/bare_board_window" 120x21+368+552 101

python3 - "$work" <<'PY'
import re, statistics, sys
work = sys.argv[1]
PRESS = re.compile(r"^c?fn=\((\d+)\) QXcbWindow::handleButtonPressEvent\(int", re.M)

def press_calls(text):
    """The calls of the press handler that a dump counts, or None when the press is not in it."""
    name = PRESS.search(text)
    return name and [int(n) for n in re.findall(rf"^cfn=\({name[1]}\).*\ncalls=(\d+)", text, re.M)]

def click_costs(name):
    """The instructions of each click, by label. Callgrind zeroes its counts as the press handler
    is entered, so the press shows in a click's first dump with no call counted, and in no other."""
    costs = {}
    for line in open(f"{work}/{name}/clicks"):
        label, first, last = line.rsplit(maxsplit=2)
        if int(last) < int(first):
            sys.exit(f"clicks.sh: {name}, {label}: the click drew no frame")
        total = 0
        for part in range(int(first), int(last) + 1):
            text = open(f"{work}/{name}/cg.{part}").read()
            if press_calls(text) != ([0] if part == int(first) else None):
                sys.exit(f"clicks.sh: {name}, {label}: the counts were not zeroed once, at the press")
            total += int(re.search(r"^totals: (\d+)", text, re.M)[1])
        costs.setdefault(label, []).append(total)
    return costs

lumetra, floor = click_costs("lumetra"), click_costs("floor")
for label in ("switch on", "step up", "reset"):
    # The first run may still load something once; the later ones are steady.
    l, f = statistics.median(lumetra[label][1:]), statistics.median(floor[label][1:])
    print(f"{label:10s} {l:12.0f} {f:12.0f} {l / f:6.2f}")
PY
