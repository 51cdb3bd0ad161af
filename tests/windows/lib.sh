# Helpers for driving Windows programs under Wine (sourced after
# tests/x11/lib.sh).

# start EXE: starts EXE under Wine; its process id in $pid.
start() {
    wine "$1" &
    pid=$!
}

# wine_focused ID: waits until the window has the keyboard focus, which
# Wine gives it a moment after mapping it.
wine_focused() {
    wait_for 20 bash -c '[[ $(xdotool getactivewindow 2>/dev/null) == "$0" ]]' "$1" \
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
