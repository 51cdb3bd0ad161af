#!/bin/bash
# Installs the build into a scratch prefix, or unpacks the Debian package
# there, and checks the desktop integration and the documentation.
#   check-install.sh VERSION SOURCE_DIR BUILD_DIR | VERSION SOURCE_DIR PACKAGE.deb
set -euo pipefail
version=$1 source=$2 installed=$3
source "$(dirname "$0")/../needs.sh"
needs desktop-file-validate appstreamcli groff man dpkg-parsechangelog
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

if [[ $installed == *.deb ]]; then
    dpkg-deb -x "$installed" "$prefix"
else
    cmake --install "$installed" --prefix "$prefix/usr" >/dev/null
fi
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
grep -qF "<release version=\"$version\"" "$metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo"

# The copyright file, machine-readable, every licence with its text, the
# faces' notices and licences those of the font packages installed here,
# where the program was built.
doc=$prefix/usr/share/doc/tesk
"$(dirname "$0")/check_copyright.py" "$doc/copyright" "$source/dist/faces.copyright.in"
grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright"

# The changelog and the manual page, compressed with gzip -9n: no name or
# time stamp, so two builds give the same bytes.
man=$prefix/usr/share/man/man1/tesk.1.gz
for file in "$doc/changelog.gz" "$man"; do
    zcat "$file" | gzip -9n | cmp -s - "$file" || { echo "FAIL: $file is not as gzip -9n makes it" >&2; exit 1; }
done
zcat "$doc/changelog.gz" >"$prefix/changelog"
[[ $(dpkg-parsechangelog -l "$prefix/changelog" -S Version) == "$version" ]]

# The manual page renders without a warning, on a UTF-8 terminal, in the C
# locale (the Cyrillic transliterated) and on groff's default device.
page=$prefix/tesk.1
zcat "$man" >"$page"
warnings=$(groff -man -ww -z "$page" 2>&1)
[[ -z $warnings ]] || { echo "FAIL: groff -man -ww -z: $warnings" >&2; exit 1; }
for case in "C.UTF-8|потвърди" "C|potvardi"; do
    locale=${case%%|*} word=${case##*|}
    shown=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$man" 2>"$page.err")
    [[ ! -s $page.err ]] || { echo "FAIL: man in $locale:" >&2; cat "$page.err" >&2; exit 1; }
    { grep -q "^NAME" <<<"$shown" && grep -q "$word" <<<"$shown"; } \
        || { echo "FAIL: man in $locale does not show $word:" >&2; echo "$shown" >&2; exit 1; }
done
echo "PASS: installed files"
