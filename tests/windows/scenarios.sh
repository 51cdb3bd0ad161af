#!/bin/bash
# The Windows build's tesk.exe under Wine, driven as a user drives it, and
# its looks against the Linux build's; run by with-wine.sh, one scenario per
# run:
#   scenarios.sh SCENARIO TESK_EXE LINUX_TESK CURSOR_PROBE TESK_LAYOUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"
scenario=$1 exe=$2 linux_tesk=$3 probe=$4
layout_program=$5
load_layout "$layout_program"
work=$(mktemp -d)
trap 'end_started; rm -rf "$work"' EXIT

# Wine draws the Windows frame itself (with-wine.sh): the X window is the
# whole Windows window, frame included, and its client area lies at its
# bottom, inside borders as wide at the bottom as at the sides.
# client_origin ID WINDOW: "x y", the screen position of the client area of
# Frmtesk or frmabout.
client_origin() {
    local x y w h cw ch border
    read -r x y w h < <(geometry "$1")
    read -r cw ch < <(client_size "$2")
    border=$(((w - cw) / 2))
    echo $((x + border)) $((y + h - border - ch))
}

# click_at ID WINDOW NAME [INDEX]: a left click at a control's centre.
click_at() {
    local ox oy l t w h
    read -r ox oy < <(client_origin "$1" "$2")
    read -r l t w h < <(control_rect "$2" "$3" "${4:--1}")
    [[ -n $h ]] || fail "no control $3 in $2"
    xdotool mousemove $((ox + l + w / 2)) $((oy + t + h / 2)) click 1
}

# shoot_client ID WINDOW FILE: the client area, once painted.
shoot_client() {
    local ox oy cw ch
    read -r ox oy < <(client_origin "$1" "$2")
    read -r cw ch < <(client_size "$2")
    xdotool mousemove 0 0
    grab "$ox" "$oy" "$cw" "$ch" "$3"
}

# close_about_and_end ID ABOUT: "ok" closes the About window ABOUT, then
# Escape in the main window ID ends the program started by start, with 0.
close_about_and_end() {
    click_at "$2" frmabout cmdok1
    wait_for 20 bash -c "! xwininfo -id $2 2>/dev/null | grep -q IsViewable" \
        || fail "ok left the About window open"
    xdotool windowactivate "$1"
    wine_focused "$1"
    xdotool key Escape
    wine_ends "$pid"
}

# values_shown SHOT [all]: in the picture SHOT of the main window, all eight
# value labels hold a text (with "all"), or none does.
values_shown() {
    /usr/bin/python3 "$here/../shots/compare_shots.py" values "$1" "$layout_file" "${@:2}"
}

layout_file=$work/layout
echo "$layout" >"$layout_file"

# The program starts, with its title, centred on the screen; a look-up by
# keyboard (the focus starts in the chooser; Tab, then Return on the
# focused button) and one by mouse; "изчисти"; a Cyrillic text that is no
# symbol changes nothing; the sword pointer; the About window opened and
# closed; Escape ends the process.
works_under_wine() {
    start "$exe"
    local id
    id=$(wine_window "$main_title")
    [[ $(xprop -id "$id" _NET_WM_NAME) == *"\"$main_title\"" ]] || fail "title"

    # Centred by the Windows frame, within the screen. Qt counts a frame
    # without the side and bottom borders that Windows 10 and 11 keep
    # invisible, and Wine draws: up to those 4 pixels off.
    local x y w h sw sh dx dy
    read -r x y w h < <(geometry "$id")
    read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
    dx=$((2 * x + w - sw)) dy=$((2 * y + h - sh))
    echo "window ${w}x$h at $x,$y on a ${sw}x$sh screen"
    ((x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) || fail "not within the screen"
    ((dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8)) || fail "off centre by $((dx / 2)),$((dy / 2))"

    wine_focused "$id"
    xdotool type --delay 50 H
    xdotool key Tab Return
    shoot_client "$id" Frmtesk "$work/hydrogen.png"
    values_shown "$work/hydrogen.png" all || fail "the look-up by keyboard shows nothing"

    click_at "$id" Frmtesk cmdclear
    shoot_client "$id" Frmtesk "$work/cleared.png"
    values_shown "$work/cleared.png" || fail "изчисти left values"

    click_at "$id" Frmtesk cmbel
    xdotool key ctrl+a BackSpace
    xdotool type --delay 50 Fe
    click_at "$id" Frmtesk cmdok
    shoot_client "$id" Frmtesk "$work/iron.png"
    values_shown "$work/iron.png" all || fail "the look-up by mouse shows nothing"

    click_at "$id" Frmtesk cmbel
    xdotool key ctrl+a BackSpace
    xdotool type --delay 50 'Желязо'
    click_at "$id" Frmtesk cmdok
    shoot_client "$id" Frmtesk "$work/no-symbol.png"
    /usr/bin/python3 "$here/../shots/compare_shots.py" same-values "$work/iron.png" "$work/no-symbol.png" \
        "$layout_file" || fail "a text that is no symbol changed the values"

    local ox oy bx by
    read -r ox oy < <(client_origin "$id" Frmtesk)
    read -r bx by < <(bare_point Frmtesk)
    click_at "$id" Frmtesk cm
    xdotool mousemove $((ox + bx)) $((oy + by))
    # shellcheck disable=SC2016 # expanded by the inner bash
    wait_for 10 bash -c '[[ $("$0") =~ ^32\ 32\ 16\ 16\ [1-9][0-9]*$ ]]' "$probe" \
        || fail "pointer is '$("$probe")', not the sword"

    click_at "$id" Frmtesk cmdabout
    local about
    about=$(wine_window frmabout)
    close_about_and_end "$id" "$about"
}

# Run from a folder of downloads in which a stranger has left DLLs named as
# the Windows DLLs tesk.exe loads late, $TESK_DELAY_LOADED_DLLS
# (tests/windows/planted.cpp: each leaves a file behind if its code runs),
# a qt.conf, and a qtlogging.ini where the prefix compiled into Qt points
# (/qt on the current drive), the last two asking for all of Qt's debug
# output: through a look-up, the About window and the end, none of the
# planted code runs and Qt reads none of those files.
safe_in_downloads() {
    local folder=$WINEPREFIX/drive_c/users/Public/Downloads dll
    mkdir -p "$folder" "$WINEPREFIX/drive_c/qt" "$WINEPREFIX/drive_c/planted"
    cp "$exe" "$folder/"
    [[ -n ${TESK_DELAY_LOADED_DLLS:-} ]] || fail "no DLLs named to plant"
    for dll in $TESK_DELAY_LOADED_DLLS; do
        cp "$(dirname "$exe")/planted.dll" "$folder/$dll.dll"
    done
    printf '[Paths]\r\nPrefix=C:/planted\r\n' >"$folder/qt.conf"
    printf '[Rules]\r\n*.debug=true\r\n' >"$WINEPREFIX/drive_c/qt/qtlogging.ini"
    cp "$WINEPREFIX/drive_c/qt/qtlogging.ini" "$WINEPREFIX/drive_c/planted/"
    # Started from there, C: is the current drive.
    (cd "$folder" && WINEDEBUG=+debugstr exec wine tesk.exe) >"$work/output.log" 2>&1 &
    pid=$!
    started+=("$pid")
    local id about
    id=$(wine_window "$main_title")
    wine_focused "$id"
    xdotool type --delay 50 Fe
    xdotool key Tab Return
    click_at "$id" Frmtesk cmdabout
    about=$(wine_window frmabout)
    close_about_and_end "$id" "$about"
    local ran
    ran=$({ cd "$folder" && ls -- *.ran 2>/dev/null; } || true)
    [[ -z $ran ]] || fail "the code of planted DLLs ran: $ran"
    ! grep -E '(^|[^a-z])qt\.[a-z]' "$work/output.log" \
        || fail "Qt wrote debug output: it read a planted qt.conf or qtlogging.ini"
}

# The Windows build looks like the Linux build, both windows, iron shown in
# the main one: the pictures equal pixel for pixel, each text in the same
# place, at the same size, with as much ink.
looks_like_linux() {
    "$here/../shots/linux-shots.sh" "$work" "$linux_tesk" "$layout_program"

    start "$exe"
    local id about
    id=$(wine_window "$main_title")
    wine_focused "$id"
    xdotool type --delay 50 Fe
    click_at "$id" Frmtesk cmdok
    shoot_client "$id" Frmtesk "$work/windows-Frmtesk.png"
    click_at "$id" Frmtesk cmdabout
    about=$(wine_window frmabout)
    shoot_client "$about" frmabout "$work/windows-frmabout.png"
    close_about_and_end "$id" "$about"
    local unlike=()
    for window in Frmtesk frmabout; do
        /usr/bin/python3 "$here/../shots/compare_shots.py" alike "$window" "$work/linux-$window.png" \
            "$work/windows-$window.png" "$layout_file" || unlike+=("$window")
    done
    ((${#unlike[@]} == 0)) || fail "the Windows build does not look like the Linux build: ${unlike[*]}"
}

"$scenario"
echo "PASS: $scenario"
