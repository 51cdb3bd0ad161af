#!/bin/bash
# Runs a command with a Wine of its own: a fresh Wine prefix, under a fresh
# Xvfb server with openbox (tests/x11/with-x-server.sh), with a keyboard
# that types Cyrillic too. The prefix goes when the command ends.
#   with-wine.sh COMMAND [ARG...]
set -euo pipefail
x11=$(cd "$(dirname "$0")/../x11" && pwd)
source "$x11/../needs.sh"
needs wine wineserver winepath setxkbmap

inside() {
    source "$x11/lib.sh"
    WINEPREFIX=$(mktemp -d)
    # No Mono or Gecko dialogs; no menu entries written into the real home
    # for the shortcuts an installer makes.
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # The server's folder for the prefix, which Debian's Wine makes in
    # $TMPDIR/wine-XXXXXX, named for the prefix's device and inode.
    server=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
    # wine stops its server as it leaves; so does a crash, eventually. The
    # command, should a signal end this shell before it, and every Wine
    # program go before the prefix and the server's folder.
    # shellcheck disable=SC2317 # run by the trap below
    leave() {
        end_started
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        local dir
        for dir in "${TMPDIR:-/tmp}"/wine-*/"$server"; do
            [[ ! -e $dir ]] || rm -rf "${dir%/*}"
        done
    }
    trap leave EXIT
    # xdotool types Cyrillic into a Wine window only with a Cyrillic layout
    # set before Wine starts.
    setxkbmap -layout us,bg
    wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
    # Wine draws the Windows frames itself, as Windows does, rather than
    # leaving them to the window manager.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
    wineserver -w
    "$@" <&0 &
    started+=("$!")
    wait "$!"
}
"$x11/with-x-server.sh" bash -c "$(declare -f inside); x11='$x11'; inside \"\$@\"" inside "$@"
