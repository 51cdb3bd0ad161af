#!/bin/bash
# Compiles the Windows resource script and checks the version record and the
# icon in the compiled resources.
#   check-rc.sh VERSION_TEXT VERSION_COMMAS CONFIGURED_RC   (1.00 1,0,0,0 app/tesk.rc)
set -euo pipefail
text=$1 commas=$2 rc=$3
source "$(dirname "$0")/../needs.sh"
needs x86_64-w64-mingw32-windres
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

x86_64-w64-mingw32-windres --preprocessor=cpp -i "$rc" -O res -o "$work/tesk.res"
x86_64-w64-mingw32-windres -i "$work/tesk.res" -O rc -o "$work/decompiled.rc"
version=$(sed -n '/VERSIONINFO/,$p' "$work/decompiled.rc")

expect() {
    grep -qE "$1" <<<"$version" || { echo "FAIL: no /$1/ in the version record:" >&2; echo "$version" >&2; exit 1; }
}
quad=${commas//,/, } dotted=${text//./\\.}
expect "^ FILEVERSION $quad\$"
expect "^ PRODUCTVERSION $quad\$"
expect '^ FILETYPE 0x1$'
expect "VALUE \"FileVersion\", \"$dotted\""
expect "VALUE \"ProductVersion\", \"$dotted\""
expect 'VALUE "Translation", 0x409, 1200'
[[ $(grep -cE '^    BLOCK "[0-9A-F]{8}"' <<<"$version") == 1 ]] || { echo "FAIL: string tables" >&2; exit 1; }
expect '^    BLOCK "040904B0"$'
# The icon group holds seven images, the first the 32 x 32 one at 4 bits per
# pixel (16 colours): its bitmap header starts 0x28 (size), 0x20 (width),
# 0x40 (height with the mask), 0x40001 (one plane, 4 bits).
grep -q 'RT_GROUP_ICON' "$work/decompiled.rc"
[[ $(grep -c 'RT_ICON' "$work/decompiled.rc") == 7 ]] || { echo "FAIL: not 7 icon images" >&2; exit 1; }
first=$(grep -m1 -A2 'RT_ICON' "$work/decompiled.rc")
grep -qE '^  0x28L *, 0x20L *, 0x40L *, 0x40001L' <<<"$first" \
    || { echo "FAIL: the first icon image is not 32 x 32 at 4 bits: $first" >&2; exit 1; }
echo "PASS: Windows resources"
