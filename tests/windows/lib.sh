# shellcheck shell=bash
# Helpers for driving Windows programs under Wine (sourced after
# tests/x11/lib.sh).

# start EXE: starts EXE under Wine; its process id in $pid, and in
# $started, for the script's end_started.
start() {
    wine "$1" &
    # shellcheck disable=SC2034 # read by the scripts that source this
    pid=$!
    started+=("$pid")
}

# wine_focused ID: waits until the window has the keyboard focus, which
# Wine gives it a moment after mapping it. The window manager's active
# window alone can be stale: a new Wine process's window may get the X id
# of the last one, before the window manager has managed it, and keys sent
# then are lost. So the X input focus too, on the managed window.
wine_focused() {
    # shellcheck disable=SC2016 # expanded by the inner bash
    wait_for 20 bash -c '[[ $(xdotool getactivewindow 2>/dev/null) == "$0" &&
        $(xdotool getwindowfocus 2>/dev/null) == "$0" ]]' "$1" \
        || fail "window $1 never had the focus"
}

# wine_window TITLE: the id of the visible window titled exactly TITLE. (A
# Windows process has no X process id of its own to look it up by.)
wine_window() {
    local deadline=$((SECONDS + 30)) id
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [[ $(xdotool getwindowname "$id") == "$1" ]] && { echo "$id"; return 0; }
        done
        sleep 0.05
    done
    fail "no window '$1'"
}

# wine_ends PID: waits for the program started by start to end with status
# 0. If it does not end, the failure names the windows still shown: a
# window left open, or a Wine dialog such as a crash report.
wine_ends() {
    wait_for 20 bash -c "! kill -0 $1 2>/dev/null" || {
        local id titles=()
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            titles+=("'$(xdotool getwindowname "$id" 2>/dev/null)'")
        done
        fail "process $1 did not end; windows shown: ${titles[*]:-none}"
    }
    ends_with 0 "$1"
}
