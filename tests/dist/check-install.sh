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

# The copyright file, machine-readable: every licence a paragraph names has
# its text in a stand-alone paragraph, or a pointer to Debian's copy.
doc=$prefix/usr/share/doc/tesk
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
missing=$(awk '
    /^$/ { paragraph = 0; next }
    !paragraph { paragraph = 1; files = 0 }
    /^Files:/ { files = 1 }
    /^License:/ { name = $2; if (files) named[name] = 1; else { standalone = name; next } }
    /^ / && standalone != "" && !files { text[standalone] = text[standalone] $0 "\n" }
    /^[^ ]/ && !/^License:/ { standalone = "" }
    END { for (n in named) if (length(text[n]) < 200) print n }' "$doc/copyright")
[[ -z $missing ]] || { echo "FAIL: no licence text for: $missing" >&2; exit 1; }
grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright"
# The faces' notices and licences are those of the font packages installed
# here, where the program was built: each one's "Files: *" copyright and
# licence, and the licence's text.
while read -r terms; do
    python3 - "$terms" "$doc/copyright" <<'PYTHON' || exit 1
import re, sys
def paragraphs(path):
    text = open(path, encoding="utf-8").read()
    for block in re.split(r"\n[ \t]*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] == " " and name:
                fields[name] += "\n" + line.strip()
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        yield fields
font, installed = list(paragraphs(sys.argv[1])), list(paragraphs(sys.argv[2]))
face = next(p for p in font if p.get("Files") == "*")
licence = face["License"].split("\n")[0]
text = face["License"].partition("\n")[2] or next(
    p["License"].partition("\n")[2] for p in font if "Files" not in p and p.get("License", "").startswith(licence))
if not any(p.get("Copyright") == face["Copyright"] and p.get("License") == licence for p in installed):
    sys.exit(f"FAIL: no paragraph with the copyright and licence of {sys.argv[1]}")
if not any(p.get("License") == licence + "\n" + text for p in installed if "Files" not in p):
    sys.exit(f"FAIL: no text of {licence} as {sys.argv[1]} gives it")
PYTHON
done < <(sed -n 's/^Terms-Of: //p' "$source/dist/faces.copyright.in")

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
