# Helpers for driving the real executable under an X server (sourced).

# wait_for SECONDS COMMAND...: polls until COMMAND succeeds or time runs out.
wait_for() {
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# window_of PID TITLE: the id of PID's visible window titled exactly TITLE.
window_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$2" ]] && { echo "$id"; return 0; }
    done
    return 1
}

# wait_window PID TITLE: waits for the window and prints its id.
wait_window() {
    local deadline=$((SECONDS + 20)) id
    until id=$(window_of "$1" "$2"); do
        ((SECONDS < deadline)) || fail "no window '$2' of process $1"
        sleep 0.05
    done
    echo "$id"
}

# geometry ID: prints "x y width height" of the window's client area.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}

# frame_extents ID: prints "left right top bottom" of the window manager's frame.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','
}

# ends_with STATUS PID: waits for PID to end and checks its exit status.
ends_with() {
    local want=$1 pid=$2 status=0
    wait_for 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "process $pid did not end"
    wait "$pid" || status=$?
    [[ $status == "$want" ]] || fail "process $pid ended with $status, not $want"
}

still_running() {
    kill -0 "$1" 2>/dev/null || fail "process $1 ended early"
}

# close_window ID: what the close box does (the window manager asks the program).
close_window() {
    wmctrl -i -c "$(printf '0x%08x' "$1")"
}

# click_at ID X Y: a left click at X,Y of the window's client area (pixels).
click_at() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

main_title='Тескова таблица (Кирвалд®)'

# menu_height ID: the height of the main window's menu bar, which lies above
# its 579 px high client area inside the same X window.
menu_height() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo $((h - 579))
}

# click_button ID NAME: clicks the centre of a button of the main window.
click_button() {
    local -A centres=([cmdok]="340 85" [cmdabout]="540 532" [cmdexit]="320 532" [cm]="75 532")
    local x y
    read -r x y <<<"${centres[$2]}"
    click_at "$1" "$x" $(($(menu_height "$1") + y))
}
