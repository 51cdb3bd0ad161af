# shellcheck shell=bash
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

# The processes a script starts in the background, which it adds to
# $started, for end_started to end from the script's EXIT trap on every
# way out: the end, a failure, an error under set -e, a signal.
started=()

# end_started: ends those processes of $started that still run as this
# shell's children (not another process given the number of one that has
# ended): TERM, then KILL for one still there after 10 s.
end_started() {
    local pid
    for pid in "${started[@]}"; do
        [[ $(ps -o ppid= -p "$pid" 2>/dev/null) -eq $$ ]] || continue
        kill "$pid" 2>/dev/null || continue
        wait_for 10 bash -c "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null || true
    done
}

# group_lives PGID: a process of the group still runs (zombies aside: a
# container's init may never reap the services a session left behind).
group_lives() {
    # shellcheck disable=SC2009 # ps for each process's state: zombies must not count
    ps -o stat= -g "$1" 2>/dev/null | grep -qv '^Z'
}

# end_group PGID [SECONDS]: ends a process group started with setsid (a
# program with the helpers it starts), KILL for what still runs after
# SECONDS (10 by default).
end_group() {
    kill -- -"$1" 2>/dev/null || return 0
    wait_for "${2:-10}" bash -c "$(declare -f group_lives); ! group_lives $1" \
        || kill -9 -- -"$1" 2>/dev/null || true
}

# window_of PID TITLE: the id of PID's visible window titled exactly TITLE.
window_of() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$2" ]] && { echo "$id"; return 0; }
    done
    return 1
}

# wait_window PID TITLE [SECONDS]: waits for the window (20 s at most by
# default) and prints its id.
wait_window() {
    local deadline=$((SECONDS + ${3:-20})) id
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

# grab X Y W H FILE: that part of the screen as a picture, once two grabs in
# a row agree (the window has finished painting).
grab() {
    local previous=$5.previous.png
    import -window root -crop "$3x$4+$1+$2" +repage "$5"
    until cmp -s "$5" "$previous" 2>/dev/null; do
        cp "$5" "$previous"
        sleep 0.1
        import -window root -crop "$3x$4+$1+$2" +repage "$5"
    done
    rm -f "$previous"
}

# mean_error A B: how far apart two pictures are, the mean difference of
# their channels from 0 to 1.
mean_error() {
    compare -metric MAE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true
}

# shellcheck disable=SC2034 # used by the scripts that source this
main_title='Тескова таблица (Кирвалд®)'

# load_layout TESK_LAYOUT: reads once where the program's windows place their
# controls, as tesk_layout prints it (logical pixels, client-area relative).
load_layout() {
    layout=$("$1" 2>/dev/null) || fail "no layout from $1"
}

# client_size WINDOW: "width height" of the client area of Frmtesk or frmabout.
client_size() {
    awk -v w="$1" '$1 == w && $2 == "client" {print $3, $4}' <<<"$layout"
}

# control_rect WINDOW NAME [INDEX]: "left top width height" of a control.
control_rect() {
    awk -v w="$1" -v n="$2" -v i="${3:--1}" '$1 == w && $2 == n && $3 == i {print $4, $5, $6, $7}' <<<"$layout"
}

# bare_point WINDOW [SIZE [X Y]]: "x y", the centre of a SIZE x SIZE square
# (default 8) of the client area that no control covers, only the background
# picture: the one nearest X,Y (default the client area's centre).
bare_point() {
    awk -v w="$1" -v size="${2:-8}" -v tx="${3:--1}" -v ty="${4:--1}" '
        $1 != w || $2 == "backdrop" || $2 == "cells" {next}
        $2 == "client" {cw = $3; ch = $4; next}
        {n++; l[n] = $4; t[n] = $5; r[n] = $4 + $6; b[n] = $5 + $7}
        END {
            if (tx < 0) {tx = cw / 2; ty = ch / 2}
            half = size / 2; best = -1
            for (y = half; y + half <= ch; y += 2) for (x = half; x + half <= cw; x += 2) {
                free = 1
                for (k = 1; k <= n && free; k++)
                    free = x + half <= l[k] || x - half >= r[k] || y + half <= t[k] || y - half >= b[k]
                d = (x - tx) ^ 2 + (y - ty) ^ 2
                if (free && (best < 0 || d < best)) {best = d; bx = x; by = y}
            }
            print bx, by
        }' <<<"$layout"
}

# screen_point ID WINDOW X Y: where the client-area point X,Y (logical) of
# the X window ID lies on the screen. The client area fills the window's
# width and its bottom, below the menu bar; the scale (QT_SCALE_FACTOR) is
# the window's width over the client area's.
screen_point() {
    local x y w h cw ch
    read -r x y w h < <(geometry "$1")
    read -r cw ch < <(client_size "$2")
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v cw="$cw" -v ch="$ch" -v px="$3" -v py="$4" \
        'BEGIN {s = w / cw; printf "%d %d\n", x + px * s, y + (h - ch * s) + py * s}'
}

# click_control ID WINDOW NAME [INDEX]: a left click at the control's centre.
click_control() {
    local l t w h sx sy
    read -r l t w h < <(control_rect "$2" "$3" "${4:--1}")
    [[ -n $h ]] || fail "no control $3 in $2"
    read -r sx sy < <(screen_point "$1" "$2" $((l + w / 2)) $((t + h / 2)))
    xdotool mousemove "$sx" "$sy" click 1
}

# click_button ID NAME: clicks a button of the main window.
click_button() {
    click_control "$1" Frmtesk "$2"
}

# work_area: "x y width height" of the area the window manager leaves to
# windows, the whole screen where it names none.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ',' | cut -d' ' -f1-4)
    [[ -n $area ]] || area="0 0 $(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')"
    echo "$area"
}

# placement ID: "dx dy inside" for the window's outer frame against the
# work area: the frame centre's offset from the area's centre, and whether
# the whole frame, title bar included, lies inside the area.
placement() {
    local x y w h left right top bottom ax ay aw ah
    read -r x y w h < <(geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    read -r ax ay aw ah < <(work_area)
    local fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
    echo $(((2 * fx + fw - 2 * ax - aw) / 2)) $(((2 * fy + fh - 2 * ay - ah) / 2)) \
        $((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah))
}

# well_placed ID: the whole frame lies inside the work area, its centre
# within 2 px of the area's.
well_placed() {
    local dx dy inside
    read -r dx dy inside < <(placement "$1")
    ((inside && dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2))
}

# asked_size ID: "width height", the client size the program asked for.
asked_size() {
    xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*specified size: \([0-9]*\) by \([0-9]*\)/\1 \2/p' | head -1
}

# in_reach ID: the window, once the window manager has framed it, lies
# whole inside the work area, centred, and at the client size the program
# asked for, not shrunk.
in_reach() {
    wait_for 10 bash -c "xprop -id $1 _NET_FRAME_EXTENTS | grep -q =" || fail "no frame"
    # The window manager may still be reparenting the window: give it time.
    wait_for 10 well_placed "$1" || fail "placed off centre or out of reach: $(placement "$1")"
    local w h aw ah
    read -r aw ah < <(asked_size "$1")
    read -r _ _ w h < <(geometry "$1")
    # Within a pixel: at fractional scales Qt rounds the hint and the
    # window's own size apart.
    ((aw - w <= 1 && w - aw <= 1 && ah - h <= 1 && h - ah <= 1)) \
        || fail "client area $w x $h, asked for $aw x $ah"
    echo "client area $w x $h, frame $(frame_extents "$1"), work area $(work_area)"
}
