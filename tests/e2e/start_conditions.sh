#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Lumetra the ways launchers and scripts start programs, in an X server of its own: each
# case waits for the window, types the close key C into it and checks that the process ends
# with exit code 0 (a window that cannot be drawn or takes no input never ends).
#
#   start_conditions.sh PROGRAM streams|files
#     streams: standard input, output and error closed, in every combination
#     files:   no XDG_RUNTIME_DIR, or one that names a missing or an open folder; the program
#              creates and changes nothing on the file system and writes nothing to stderr
set -uo pipefail

program=$1 what=$2

if [ -z "${LUMETRA_E2E_DISPLAY:-}" ]; then
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (tools/ensure-packages installs it)"; exit 1; }
  done
  LUMETRA_E2E_DISPLAY=1 exec "$(dirname "$0")/../../tools/on-x-server" 1600x900x24 "$0" "$@"
fi

unset QT_QPA_PLATFORM  # the real X server
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
tools=$(dirname "$0")/../../tools

# run NAME REDIRECTION [ENV SETTING...]: starts the program through env(1) with the settings and
# the shell redirection given (e.g. '>&-'), closes it by C; stderr, if open, goes to $scratch/stderr.
run() {
  local name=$1 redirection=$2 pid window="" status=0
  shift 2
  local command=(env "$@" "$program")
  : >"$scratch/stderr"
  eval "\"\${command[@]}\" 2>\"\$scratch/stderr\" $redirection &"
  pid=$!
  window=$("$tools/wait-for-window" Lumetra "$pid" 2>/dev/null) || true
  if [ -z "$window" ]; then
    echo "FAIL ($name): no window appeared"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    failed=1
    return 1
  fi
  sleep 0.5  # the focus goes to the first button
  xdotool key --window "$window" c 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  # The window went on the press, so the release never reached the server: let the key up, or
  # its repeat would close the next case's window at once.
  xdotool keyup c 2>/dev/null || true
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL ($name): the program still runs 5 s after C"
    kill -9 "$pid"; wait "$pid" 2>/dev/null
    failed=1
    return 1
  fi
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL ($name): exit code $status"
    failed=1
    return 1
  fi
  echo "ok ($name): closed by C, exit code 0"
}

# Every combination of closed standard descriptors, also without XDG_RUNTIME_DIR, where the
# toolkit has a line to write at start.
streams() {
  local closed redirection
  for closed in 0 1 2 01 02 12 012; do
    redirection=""
    for fd in $(grep -o . <<<"$closed"); do redirection+=" $fd>&-"; done
    for runtime in set unset; do
      if [ "$runtime" = set ]; then
        run "fd $closed closed" "$redirection"
      else
        run "fd $closed closed, no XDG_RUNTIME_DIR" "$redirection" -u XDG_RUNTIME_DIR
      fi
    done
  done
}

# What lies in a folder, with each entry's type and mode: before and after must match.
listing() { find "$@" -printf '%p %y %m\n' 2>/dev/null | sort; }

# check NAME: nothing in the scratch folder changed, /tmp has no runtime folder it had not, and
# stderr stayed empty.
check() {
  local name=$1
  if [ "$(listing "$scratch" | grep -v "^$scratch/stderr ")" != "$before" ]; then
    echo "FAIL ($name): the file system changed:"
    diff <(echo "$before") <(listing "$scratch" | grep -v "^$scratch/stderr ") | sed 's/^/  | /'
    before=$(listing "$scratch" | grep -v "^$scratch/stderr ")  # the next case compares with this
    failed=1
  fi
  if [ -z "$tmp_runtime_before" ] && [ -e "$tmp_runtime" ]; then
    echo "FAIL ($name): $tmp_runtime was created"
    tmp_runtime_before=yes  # (left alone: another program may have made it meanwhile)
    failed=1
  fi
  if [ -s "$scratch/stderr" ]; then
    echo "FAIL ($name): stderr not empty:"
    sed 's/^/  | /' "$scratch/stderr"
    failed=1
  fi
}

files() {
  mkdir -p "$scratch/home" "$scratch/tmp"
  mkdir -m 755 "$scratch/open"
  tmp_runtime=/tmp/runtime-$(id -un)
  tmp_runtime_before=$( [ -e "$tmp_runtime" ] && echo yes)
  before=$(listing "$scratch" | grep -v "^$scratch/stderr ")
  local home=HOME=$scratch/home
  run "no XDG_RUNTIME_DIR" "" -u XDG_RUNTIME_DIR -u TMPDIR "$home" && check "no XDG_RUNTIME_DIR"
  run "no XDG_RUNTIME_DIR, TMPDIR set" "" -u XDG_RUNTIME_DIR TMPDIR="$scratch/tmp" "$home" &&
    check "no XDG_RUNTIME_DIR, TMPDIR set"
  run "XDG_RUNTIME_DIR names a missing folder" "" XDG_RUNTIME_DIR="$scratch/missing" TMPDIR="$scratch/tmp" "$home" &&
    check "XDG_RUNTIME_DIR names a missing folder"
  run "XDG_RUNTIME_DIR names an open folder" "" XDG_RUNTIME_DIR="$scratch/open" TMPDIR="$scratch/tmp" "$home" &&
    check "XDG_RUNTIME_DIR names an open folder"
}

case $what in
  streams) streams ;;
  files) files ;;
  *) echo "unknown case: $what"; exit 2 ;;
esac
exit $failed
