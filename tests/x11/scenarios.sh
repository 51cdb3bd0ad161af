#!/bin/bash
# The real executable under a real X server, one scenario per run:
#   scenarios.sh SCENARIO TESK_EXECUTABLE CURSOR_PROBE TESK_LAYOUT
set -euo pipefail
source "$(dirname "$0")/lib.sh"
scenario=$1 tesk=$2 probe=$3
load_layout "$4"

start() {
    "$tesk" &
    pid=$!
}

starts_centred() {
    start
    local id x y w h left right top bottom sw sh cw ch
    id=$(wait_window "$pid" "$main_title")
    read -r cw ch < <(client_size Frmtesk)
    [[ $(xprop -id "$id" _NET_WM_NAME) == *"\"$main_title\"" ]] || fail "caption"
    wait_for 10 bash -c "xprop -id $id _NET_FRAME_EXTENTS | grep -q =" || fail "no frame"
    read -r x y w h < <(geometry "$id")
    read -r left right top bottom < <(frame_extents "$id")
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    ((w == cw)) || fail "client width $w, not $cw"
    ((h > ch && h < ch + 40)) || fail "client height $h ($ch and a menu bar)"
    # The window is centred. Qt learns the size of the window manager's frame
    # only once the window is mapped, so allow half of the frame's size.
    local dx=$(((x - left) * 2 + w + left + right - sw)) dy=$(((y - top) * 2 + h + top + bottom - sh))
    ((dx >= -(left + right) - 2 && dx <= left + right + 2)) || fail "not centred across: off by $((dx / 2))"
    ((dy >= -(top + bottom) - 2 && dy <= top + bottom + 2)) || fail "not centred down: off by $((dy / 2))"
    close_window "$id"
    ends_with 0 "$pid"
}

close_box_ends_process() {
    start
    close_window "$(wait_window "$pid" "$main_title")"
    ends_with 0 "$pid"
}

two_copies_are_independent() {
    start
    local first=$pid first_id second_id
    first_id=$(wait_window "$first" "$main_title")
    start
    second_id=$(wait_window "$pid" "$main_title")
    [[ $first_id != "$second_id" ]] || fail "one window for two copies"
    close_window "$first_id"
    ends_with 0 "$first"
    still_running "$pid"
    xwininfo -id "$second_id" | grep -q 'IsViewable' || fail "second window gone"
    close_window "$second_id"
    ends_with 0 "$pid"
}

about_outlives_main_window() {
    start
    local id about
    id=$(wait_window "$pid" "$main_title")
    click_button "$id" cmdabout
    about=$(wait_window "$pid" frmabout)
    click_button "$id" cmdexit
    wait_for 20 bash -c "! xwininfo -id $id >/dev/null 2>&1" || fail "main window stayed"
    still_running "$pid"
    xwininfo -id "$about" | grep -q 'IsViewable' || fail "About window closed with the main window"
    close_window "$about"
    ends_with 0 "$pid"
}

# probe_until WANT: polls the pointer image until it matches WANT (a pattern).
probe_until() {
    wait_for 10 bash -c "[[ \$('$probe') =~ $1 ]]" || fail "pointer is '$("$probe")', not /$1/"
}

sword_pointer_toggles() {
    start
    local id bg_x bg_y
    id=$(wait_window "$pid" "$main_title")
    read -r bg_x bg_y < <(screen_point "$id" Frmtesk $(bare_point Frmtesk))
    xdotool mousemove "$bg_x" "$bg_y"
    probe_until '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ 0$'    # an ordinary, green-free pointer
    local ordinary; ordinary=$("$probe")
    click_button "$id" cm
    xdotool mousemove "$bg_x" "$bg_y"
    probe_until '^32 32 16 16 [1-9][0-9]*$'           # the green sword, hot spot at its centre
    click_button "$id" cm
    xdotool mousemove "$bg_x" "$bg_y"
    probe_until "^$ordinary\$"
    close_window "$id"
    ends_with 0 "$pid"
}

"$scenario"
echo "PASS: $scenario"
