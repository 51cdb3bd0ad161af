#!/bin/bash
# Runs a command inside a fresh headless mutter, GNOME's compositor, as a
# Wayland display server with XWayland, as on a GNOME desktop:
# WAYLAND_DISPLAY and DISPLAY (XWayland, whose window manager mutter is)
# both set, no QT_QPA_PLATFORM.
#   with-mutter.sh [--screen WIDTHxHEIGHT] COMMAND [ARG...]
set -euo pipefail
source "$(dirname "$0")/../x11/lib.sh"
source "$(dirname "$0")/../needs.sh"
needs mutter Xwayland dbus-run-session
export screen=1280x1024
if [[ ${1:-} == --screen ]]; then
    export screen=$2
    shift 2
fi

work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
    # The D-Bus session with what runs in it (mutter ends with it, the
    # command ends what it started), then mutter should it have outlived
    # the session, all gone before their runtime folder is.
    if [[ -n ${session_pid:-} ]]; then
        end_group "$session_pid"
    fi
    if [[ -s $work/mutter.pid ]]; then
        end_group "$(cat "$work/mutter.pid")"
    fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work HOME=$work
# XWayland's display, once mutter has started it.
x_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$XDG_RUNTIME_DIR/mutter.log"; }
has_x_display() { [[ -n $(x_display) ]]; }
inside() {
    # A process group of its own: mutter's helpers (XWayland, its frames)
    # end with it, and nothing of it keeps the test's output open.
    setsid mutter --headless --wayland --virtual-monitor "$screen" --wayland-display=wayland-tesk \
        >"$XDG_RUNTIME_DIR/mutter.log" 2>&1 &
    local mutter_pid=$!
    # (Its number for the script's cleanup too, should this shell not get
    # to end it.)
    echo "$mutter_pid" >"$XDG_RUNTIME_DIR/mutter.pid"
    # shellcheck disable=SC2064 # the number now
    trap "end_group $mutter_pid" EXIT
    wait_for 60 test -S "$XDG_RUNTIME_DIR/wayland-tesk" || { cat "$XDG_RUNTIME_DIR/mutter.log" >&2; fail "mutter did not start"; }
    wait_for 60 has_x_display || { cat "$XDG_RUNTIME_DIR/mutter.log" >&2; fail "no XWayland"; }
    # XWayland lets in the clients of mutter's authority file.
    DISPLAY=$(x_display)
    export WAYLAND_DISPLAY=wayland-tesk DISPLAY
    XAUTHORITY=$(echo "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    export XAUTHORITY
    unset QT_QPA_PLATFORM
    "$@"
}
# The session a process group of its own, in the background: the cleanup
# ends all of it on every way out, a signal too.
setsid env -u QT_SCALE_FACTOR dbus-run-session -- \
    bash -c "$(declare -f wait_for fail group_lives end_group x_display has_x_display inside); inside \"\$@\"" \
    inside env ${QT_SCALE_FACTOR:+QT_SCALE_FACTOR=$QT_SCALE_FACTOR} "$@" <&0 &
session_pid=$!
wait "$session_pid"
