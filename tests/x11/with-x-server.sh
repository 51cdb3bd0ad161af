#!/bin/bash
# Runs a command under a fresh Xvfb server with the openbox window manager,
# then stops both.
#   with-x-server.sh [--no-wm] [--screen WIDTHxHEIGHT] COMMAND [ARG...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
cleanup() {
    [[ -n ${wm_pid:-} ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n ${x_pid:-} ]] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

wm=openbox screen=1280x1024
while [[ ${1:-} == --* ]]; do
    case $1 in
    --no-wm) wm= ;;
    --screen) screen=$2; shift ;;
    *) fail "unknown option $1" ;;
    esac
    shift
done

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
wait_for 20 test -s "$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

if [[ -n $wm ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
        || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
fi

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work
"$@"
