#!/bin/bash
# Installs the build into a scratch prefix and checks the desktop integration.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
id=bg.tesk.Tesk
desktop=$prefix/usr/share/applications/$id.desktop
metainfo=$prefix/usr/share/metainfo/$id.metainfo.xml
icon=$prefix/usr/share/icons/hicolor/32x32/apps/$id.png

test -x "$prefix/usr/bin/tesk"
file "$icon" | grep -q 'PNG image data, 32 x 32'
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
grep -qx 'Name\[bg\]=Тескова таблица' "$desktop"
grep -q '^Comment\[bg\]=.*химичен елемент' "$desktop"
grep -qx 'Categories=Education;Science;Chemistry;' "$desktop"
grep -qx "Icon=$id" "$desktop"
grep -q '<release version="1.00"' "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
echo "PASS: installed files"
