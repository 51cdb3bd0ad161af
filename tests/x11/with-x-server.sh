#!/bin/bash
# Runs a command under a fresh Xvfb server with a window manager (openbox
# unless told otherwise), then stops both.
#   with-x-server.sh [--no-wm | --wm NAME] [--screen WIDTHxHEIGHT] COMMAND [ARG...]
# Window managers: openbox, kwin, fluxbox, metacity, marco, mutter, xfwm4,
# icewm. Each runs with a home and a D-Bus session of its own, and without
# the display scale the command may be given (QT_SCALE_FACTOR is the
# program's, not the desktop's).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../needs.sh"
needs Xvfb xdotool xprop xwininfo xdpyinfo wmctrl import dbus-run-session

work=$(mktemp -d)
cleanup() {
    # The command first, should a signal end this script before it, and
    # all it started: they end what they started (their own cleanup, given
    # time) while the server is still there.
    if [[ -n ${command_pid:-} ]]; then
        end_group "$command_pid" 30
    fi
    # The window manager with its D-Bus session and the services that
    # session started, all gone before their home is.
    if [[ -n ${wm_pid:-} ]]; then
        end_group "$wm_pid"
    fi
    if [[ -n ${x_pid:-} ]]; then
        kill "$x_pid" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

wm=openbox screen=1280x1024
while [[ ${1:-} == --* ]]; do
    case $1 in
    --no-wm) wm= ;;
    --wm) wm=$2; shift ;;
    --screen) screen=$2; shift ;;
    *) fail "unknown option $1" ;;
    esac
    shift
done

case $wm in
'') ;;
openbox) wm_command=(openbox --sm-disable) ;;
kwin) wm_command=(env KWIN_COMPOSE=N kwin_x11) ;;
fluxbox) wm_command=(fluxbox) ;;
metacity) wm_command=(metacity --sm-disable --no-composite) ;;
marco) wm_command=(marco --sm-disable --no-composite) ;;
mutter) wm_command=(mutter --x11 --replace --sm-disable) ;;
xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
icewm) wm_command=(icewm) ;;
*) fail "unknown window manager $wm" ;;
esac
# The window manager's program: the first word that is not env's.
for word in "${wm_command[@]}"; do
    [[ $word == env || $word == *=* ]] || { needs "$word"; break; }
done

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work
# A display number of its own, away from the low ones: a server that is
# shutting down frees its number before it removes its socket, which would
# then take a new server's socket with it. No reset when the last client
# goes: a client connecting meanwhile would be turned away.
for _ in 1 2 3 4 5; do
    number=$((1000 + RANDOM % 8000))
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    Xvfb ":$number" -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    x_pid=$!
    wait_for 20 bash -c "test -s '$work/display' || ! kill -0 $x_pid" 2>/dev/null
    [[ -s $work/display ]] && break
    wait "$x_pid" 2>/dev/null || true
    x_pid=
done
[[ -n ${x_pid:-} ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

# wm_ready: the window manager has taken the screen and says what it offers.
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && xprop -root _NET_SUPPORTED | grep -q =
}

if [[ -n $wm ]]; then
    mkdir -p "$work/home"
    HOME=$work/home setsid env -u QT_SCALE_FACTOR dbus-run-session -- "${wm_command[@]}" \
        >"$work/wm.log" 2>&1 &
    wm_pid=$!
    wait_for 30 wm_ready || {
        cat "$work/wm.log" "$work/xvfb.log" >&2
        kill -0 "$x_pid" 2>/dev/null && echo "Xvfb $DISPLAY runs" >&2
        ls -la /tmp/.X11-unix/ >&2
        fail "$wm did not start"
    }
fi

# A process group of its own, in the background, so that the cleanup can
# end it with all it started (a D-Bus session's daemon too) on a signal;
# with this script's standard input, as in the foreground.
setsid "$@" <&0 &
command_pid=$!
wait "$command_pid"
