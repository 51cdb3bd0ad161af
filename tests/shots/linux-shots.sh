#!/bin/bash
# Screenshots of the Linux build's two windows, the main window showing
# iron, for another build's to be compared with (compare_shots.py alike):
# OUT_DIR/linux-Frmtesk.png and OUT_DIR/linux-frmabout.png, their client
# areas. Runs under an X server with a window manager (with-x-server.sh).
#   linux-shots.sh OUT_DIR LINUX_TESK TESK_LAYOUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
out=$1 linux_tesk=$2
load_layout "$3"

"$linux_tesk" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
id=$(wait_window "$pid" "$main_title")
xdotool type --delay 50 Fe
click_button "$id" cmdok
for window in Frmtesk frmabout; do
    if [[ $window == frmabout ]]; then
        click_button "$id" cmdabout
        id=$(wait_window "$pid" frmabout)
    fi
    read -r x y _ h < <(geometry "$id")
    read -r cw ch < <(client_size "$window")
    xdotool mousemove 0 0
    grab "$x" $((y + h - ch)) "$cw" "$ch" "$out/linux-$window.png"
done
