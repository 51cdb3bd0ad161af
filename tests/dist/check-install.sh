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

test -x "$prefix/usr/bin/tesk"
for size in 16 24 32 48 64 128 256; do
    file "$prefix/usr/share/icons/hicolor/${size}x$size/apps/$id.png" \
        | grep -q "PNG image data, $size x $size" || { echo "FAIL: no $size px icon" >&2; exit 1; }
done
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
grep -qx 'Name\[bg\]=Тескова таблица' "$desktop"
grep -q '^Comment\[bg\]=.*химичен елемент' "$desktop"
grep -qx 'Categories=Education;Science;Chemistry;' "$desktop"
grep -qx "Icon=$id" "$desktop"
grep -q '<release version="1.00"' "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo"
echo "PASS: installed files"
