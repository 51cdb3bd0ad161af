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
    trap 'kill -- -$mutter_pid 2>/dev/null; wait_for 10 bash -c "! kill -0 -- -$mutter_pid 2>/dev/null" \
              || kill -9 -- -$mutter_pid 2>/dev/null' EXIT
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
trap 'rm -rf "$work"' EXIT
env -u QT_SCALE_FACTOR dbus-run-session -- \
    bash -c "$(declare -f wait_for fail x_display has_x_display inside); inside \"\$@\"" inside \
    env ${QT_SCALE_FACTOR:+QT_SCALE_FACTOR=$QT_SCALE_FACTOR} "$@"
