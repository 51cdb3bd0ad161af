#!/bin/bash
# Runs a command inside a fresh headless Weston with XWayland, as on a
# Wayland desktop: WAYLAND_DISPLAY and DISPLAY (XWayland) both set, no
# QT_QPA_PLATFORM. Weston runs with --debug, for its scene graph.
#   with-weston.sh COMMAND [ARG...]
set -euo pipefail
source "$(dirname "$0")/../x11/lib.sh"
source "$(dirname "$0")/../needs.sh"
needs weston Xwayland dbus-run-session

work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
    # The command first, should a signal end this script before it, and
    # all it started, given time to end what they started.
    if [[ -n ${command_pid:-} ]]; then
        end_group "$command_pid" 30
    fi
    if [[ -n ${weston_pid:-} ]]; then
        kill "$weston_pid" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work
weston --debug --backend=headless-backend.so --xwayland --socket=wayland-tesk \
    --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log"; }
wait_for 60 test -S "$work/wayland-tesk" || { cat "$work/weston.log" >&2; fail "weston did not start"; }
has_xwayland() { [[ -n $(xwayland_display) ]]; }
wait_for 60 has_xwayland || { cat "$work/weston.log" >&2; fail "no XWayland"; }
DISPLAY=$(xwayland_display)
export WAYLAND_DISPLAY=wayland-tesk DISPLAY
unset QT_QPA_PLATFORM
# A process group of its own, in the background, so that the cleanup can
# end it with all it started (a D-Bus session's daemon too) on a signal;
# with this script's standard input, as in the foreground.
setsid "$@" <&0 &
command_pid=$!
wait "$command_pid"
