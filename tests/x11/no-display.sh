#!/bin/bash
# The real executable where no display can be opened: exit status 1, one
# line on standard error, nothing on standard output, no abort and no core.
#   no-display.sh TESK_EXECUTABLE
set -euo pipefail
source "$(dirname "$0")/lib.sh"
tesk=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/run"
# An abort would dump a core into the working folder (where the system's
# core pattern names a plain file); the exit status tells it anyway.
ulimit -c unlimited

# A display number that no X server answers on, nor holds a lock or socket for.
for ((n = 99; n < 200; n++)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    xdpyinfo -display ":$n" >/dev/null 2>&1 && continue
    free=":$n"
    break
done
[[ -n ${free:-} ]] || fail "no display number without a server"

desktop='tesk: cannot open a display: DISPLAY and WAYLAND_DISPLAY name no running desktop'
chosen='tesk: cannot open a display on the platform that QT_QPA_PLATFORM names'
# name | environment, besides DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM and
# XDG_RUNTIME_DIR, which are unset | the one line expected
cases=(
    "no display variables||$desktop"
    "no display variables, a runtime folder|XDG_RUNTIME_DIR=$work/runtime|$desktop"
    "DISPLAY names no server|DISPLAY=$free|$desktop"
    "DISPLAY and WAYLAND_DISPLAY name no server|DISPLAY=$free WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=$work/runtime|$desktop"
    "QT_QPA_PLATFORM=xcb, DISPLAY names no server|QT_QPA_PLATFORM=xcb DISPLAY=$free|$chosen"
    "QT_QPA_PLATFORM=wayland, no compositor|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$work/runtime|$chosen"
)

failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r name assignments want <<<"$case"
    read -ra environment <<<"$assignments"
    status=0
    (cd "$work/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
        "${environment[@]}" "$tesk" >"$work/out" 2>"$work/err") || status=$?
    problems=()
    [[ $status == 1 ]] || problems+=("exit status $status, not 1")
    [[ $(wc -l <"$work/err") == 1 && $(cat "$work/err") == "$want" ]] \
        || problems+=("standard error is not the one line '$want'")
    [[ ! -s $work/out ]] || problems+=("standard output is not empty")
    cores=$(find "$work/run" -mindepth 1 -print -delete)
    [[ -z $cores ]] || problems+=("left $cores")
    if ((${#problems[@]})); then
        failures=$((failures + 1))
        printf "FAIL: %s:%s\n" "$name" "$(printf " %s;" "${problems[@]}")" >&2
        sed 's/^/    stderr: /' "$work/err" >&2
    else
        echo "ok: $name"
    fi
done
((failures == 0)) || exit 1
echo "PASS: no display, one line and status 1"
