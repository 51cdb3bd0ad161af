#!/bin/bash
# The real executable under a real X server, one scenario per run:
#   scenarios.sh SCENARIO TESK_EXECUTABLE CURSOR_PROBE TESK_LAYOUT
set -euo pipefail
source "$(dirname "$0")/lib.sh"
scenario=$1 tesk=$2 probe=$3
load_layout "$4"
# One work folder for the scenario; the programs started and the folder go
# on every way out.
work=$(mktemp -d)
trap 'end_started; rm -rf "$work"' EXIT

start() {
    "$tesk" &
    pid=$!
    started+=("$pid")
}

# probe_until WANT: polls the pointer image until it matches WANT (a pattern).
probe_until() {
    # shellcheck disable=SC2016 # expanded by the inner bash
    wait_for 10 bash -c '[[ $("$0") =~ $1 ]]' "$probe" "$1" || fail "pointer is '$("$probe")', not /$1/"
}

# Under the window manager and on the screen the test runs with: the window
# is not shrunk; its whole frame lies inside the work area, centred; its
# bottom row is in reach. (How fast it maps is the benchmark's business.)
opens_in_reach() {
    start
    local id
    id=$(wait_window "$pid" "$main_title")
    [[ $(xprop -id "$id" _NET_WM_NAME) == *"\"$main_title\"" ]] || fail "caption"
    in_reach "$id"

    local point bg_x bg_y
    read -ra point < <(bare_point Frmtesk)
    read -r bg_x bg_y < <(screen_point "$id" Frmtesk "${point[@]}")
    click_button "$id" cm
    xdotool mousemove "$bg_x" "$bg_y"
    probe_until '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [1-9][0-9]*$' # the green sword
    close_window "$id"
    ends_with 0 "$pid"
}

close_box_ends_process() {
    start
    close_window "$(wait_window "$pid" "$main_title")"
    ends_with 0 "$pid"
}

# What Qt writes to standard error while it opens the display still reaches
# it: here, that the first platform asked for does not exist.
start_up_messages_pass_on() {
    local messages=$work/messages
    QT_QPA_PLATFORM='nosuchplatform;xcb' "$tesk" 2>"$messages" &
    pid=$!
    started+=("$pid")
    close_window "$(wait_window "$pid" "$main_title")"
    ends_with 0 "$pid"
    grep -q 'Could not find the Qt platform plugin "nosuchplatform"' "$messages" \
        || fail "Qt's start-up message is lost: $(cat "$messages")"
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

sword_pointer_toggles() {
    start
    local id point bg_x bg_y
    id=$(wait_window "$pid" "$main_title")
    read -ra point < <(bare_point Frmtesk)
    read -r bg_x bg_y < <(screen_point "$id" Frmtesk "${point[@]}")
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

# At display scale 2 (QT_SCALE_FACTOR=2): the background shows the 2x
# picture's own pixels, not the 1x picture blown up; the sword pointer is
# its 64 x 64 drawing with the hot spot at the centre; the window offers the
# window manager icons of 64 px and more.
sharp_at_scale_2() {
    start
    local id bx by sx sy assets
    assets=$(cd "$(dirname "$0")/../../assets" && pwd)
    id=$(wait_window "$pid" "$main_title")
    local cw ch
    read -r cw ch < <(client_size Frmtesk)
    # A 32 x 32 patch of bare background among the flames at the bottom.
    read -r bx by < <(bare_point Frmtesk 32 $((cw / 2)) "$ch")
    bx=$((bx - 16)) by=$((by - 16))
    read -r sx sy < <(screen_point "$id" Frmtesk "$bx" "$by")
    xdotool mousemove 0 0
    grab "$sx" "$sy" 64 64 "$work/seen.png"
    convert "$assets/background@2x.jpg" -crop "64x64+$((2 * bx))+$((2 * by))" +repage "$work/two.png"
    convert "$assets/background.jpg" -crop "32x32+$bx+$by" +repage -filter Triangle -resize 200% \
        "$work/one-up.png"
    local from_two from_one
    from_two=$(mean_error "$work/seen.png" "$work/two.png")
    from_one=$(mean_error "$work/seen.png" "$work/one-up.png")
    echo "background: $from_two from the 2x picture, $from_one from the 1x one blown up"
    awk -v two="$from_two" -v one="$from_one" 'BEGIN {exit !(two < 0.01 && one > 2 * two)}' \
        || fail "background: $from_two from the 2x picture, $from_one from the 1x one blown up"

    click_button "$id" cm
    local point
    read -ra point < <(bare_point Frmtesk)
    read -r sx sy < <(screen_point "$id" Frmtesk "${point[@]}")
    xdotool mousemove "$sx" "$sy"
    probe_until '^64 64 32 32 [1-9][0-9]*$'

    local largest
    largest=$(xprop -id "$id" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | sort -n | tail -1)
    ((largest >= 64)) || fail "the largest window icon is ${largest:-none}"
    close_window "$id"
    ends_with 0 "$pid"
}

"$scenario"
echo "PASS: $scenario${QT_SCALE_FACTOR:+ at scale $QT_SCALE_FACTOR}"
