#!/bin/bash
# The real executable on a Wayland desktop (inside with-weston.sh, or
# with-mutter.sh for GNOME's):
#   scenarios.sh SCENARIO TESK_EXECUTABLE
set -euo pipefail
source "$(dirname "$0")/../x11/lib.sh"
scenario=$1 tesk=$2
# The program goes on every way out, a failure too.
trap end_started EXIT

# toplevel TITLE: "left top right bottom" of Weston's view of the window
# titled TITLE (its decorations and shadow included), and how the window
# reaches Weston: "xwayland" or "wayland".
toplevel() {
    weston-debug scene-graph 2>/dev/null | awk -v title="'$1'" '
        index($0, "top-level window " title) { found = 1; next }
        found && /position:/ {
            gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }'
}

has_toplevel() {
    [[ -n $(toplevel "$1") ]]
}

# output: "width height" of Weston's output.
output() {
    weston-debug scene-graph 2>/dev/null | awk '/position: \(0, 0\) ->/ {
        gsub(/[(),>-]/, " "); print $4, $5; exit }'
}

# Where no platform is chosen, the window opens through XWayland, centred:
# Weston puts its own frame around it, so the window with that frame is
# centred to within the frame's size.
centred_through_xwayland() {
    "$tesk" &
    local pid=$! left top right bottom width height
    started+=("$pid")
    wait_window "$pid" "$main_title" >/dev/null # an X window: through XWayland
    wait_for 20 has_toplevel "$main_title" || fail "Weston shows no window"
    read -r left top right bottom < <(toplevel "$main_title")
    read -r width height < <(output)
    local dx=$(((left + right - width) / 2)) dy=$(((top + bottom - height) / 2))
    ((dx >= -32 && dx <= 32 && dy >= -32 && dy <= 32)) \
        || fail "window ($left, $top) to ($right, $bottom) is not centred on $width x $height"
    kill "$pid"
}

# On GNOME's Wayland (inside with-mutter.sh) the window opens through
# XWayland, whose window manager mutter is: whole, centred by its frame, not
# shrunk.
in_reach_under_gnome() {
    "$tesk" &
    local pid=$!
    started+=("$pid")
    in_reach "$(wait_window "$pid" "$main_title")"
    kill "$pid"
}

# A user who chooses Wayland gets it.
runs_on_wayland() {
    QT_QPA_PLATFORM=wayland "$tesk" &
    local pid=$!
    started+=("$pid")
    wait_for 20 has_toplevel "$main_title" || fail "Weston shows no window"
    ! window_of "$pid" "$main_title" >/dev/null || fail "the window went through XWayland"
    still_running "$pid"
    kill "$pid"
}

"$scenario"
echo "PASS: $scenario"
