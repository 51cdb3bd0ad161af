#!/bin/bash
# Builds the Debian package, checks its record, and runs the packaged
# program under a real X server.
#   check-deb.sh BUILD_DIR X11_TEST_DIR CURSOR_PROBE TESK_LAYOUT
set -euo pipefail
build=$1 x11=$2 probe=$3 layout_tool=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -B "$work" >/dev/null)
deb=$(echo "$work"/tesk_1.00_*.deb)
test -f "$deb"
[[ $(dpkg-deb -f "$deb" Version) == 1.00 ]]
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ $depends == *"$needed"* ]] || { echo "FAIL: no dependency on $needed: $depends" >&2; exit 1; }
done
# The faces are built in; their licences come along.
[[ $depends != *fonts-* ]] || { echo "FAIL: a font package dependency: $depends" >&2; exit 1; }
dpkg-deb -x "$deb" "$work/root"
test -f "$work/root/usr/share/applications/bg.tesk.Tesk.desktop"
for licence in GPL-3+ ParaType-Free-Font-License OFL-1.1-RFN; do
    grep -qx "License: $licence" "$work/root/usr/share/doc/tesk/copyright" \
        || { echo "FAIL: no licence $licence in the copyright file" >&2; exit 1; }
done

# Debian's package checker finds no error and no warning.
as_root=()
((EUID)) || as_root=(--allow-root)
if ! report=$(lintian "${as_root[@]}" --fail-on error,warning "$deb" 2>&1); then
    echo "FAIL: lintian:" >&2
    echo "$report" >&2
    exit 1
fi
"$x11/with-x-server.sh" "$x11/scenarios.sh" close_box_ends_process "$work/root/usr/bin/tesk" \
    "$probe" "$layout_tool"
echo "PASS: Debian package"
