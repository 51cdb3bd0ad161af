#!/bin/bash
# Both windows of the page as the Linux build shows them (run under an X
# server with a window manager, with-x-server.sh): the Linux build's
# screenshots, then the page's in Chromium, compared.
#   looks-like-linux.sh WEB_BUILD_DIR LINUX_TESK TESK_LAYOUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/../shots/linux-shots.sh" "$work" "$2" "$3"
/usr/bin/python3 "$here/scenarios.py" looks_like_linux "$1" "$3" "$work"
