#!/bin/bash
# What the page's build gives, read as files: the page's folder holds what
# a web server serves and no more; the zip holds the same files, with the
# licence and the notices of everything built in; the Corresponding Source
# holds the tree and Qt's source as built; no path of the build machine is
# in the page; and built again, the zip and the source archive come out
# byte for byte the same.
#   check-files.sh VERSION WEB_BUILD_DIR
set -euo pipefail
version=$1 build=$2
page=$build/page
source "$(dirname "$0")/../needs.sh"
needs zipinfo unzip
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

files=(LICENSE.txt NOTICES.txt icon-128.png icon-256.png icon-32.png index.html manifest.webmanifest
       page.js qtloader.js sw.js tesk.js tesk.wasm)
held=$(find "$page" -mindepth 1 -printf '%P\n' | LC_ALL=C sort | paste -sd' ')
[[ $held == "${files[*]}" ]] || fail "the page holds: $held"
zip=$build/tesk-$version-web.zip source=$build/tesk-$version-web-source.tar.xz
listed=$(zipinfo -1 "$zip" | sed "s#^tesk-$version-web/##" | LC_ALL=C sort | paste -sd' ')
[[ $listed == "${files[*]}" ]] || fail "the zip holds: $listed"
unzip -q "$zip" -d "$work/unzipped"
for file in "${files[@]}"; do
    cmp "$page/$file" "$work/unzipped/tesk-$version-web/$file" || fail "the zip's $file differs"
done
grep -q 'GNU GENERAL PUBLIC LICENSE' "$page/LICENSE.txt" || fail "no licence in the page"
# The notices of everything built in: the faces, Qt, the code Qt carries,
# Emscripten's runtime.
for needed in 'ParaType' 'SIL Open Font License' 'Qt 6' 'FreeType' 'HarfBuzz' 'libjpeg' 'zlib' \
              'PCRE2' 'musl' 'libcxx' "tesk-$version-web-source.tar.xz"; do
    grep -qiF -- "$needed" "$page/NOTICES.txt" || fail "the notices name no $needed"
done
# The service worker keeps every file the page needs.
for file in index.html page.js qtloader.js tesk.js tesk.wasm manifest.webmanifest icon-128.png; do
    grep -qF "\"$file\"" "$page/sw.js" || fail "the service worker does not keep $file"
done
# The Corresponding Source: the program's tree and Qt's source as built.
sources=$(tar -tJf "$source")
for needed in "tesk-$version/CMakeLists.txt" "tesk-$version/tools/build-qt" \
              "tesk-$version/dist/web/page.js" "tesk-$version/qt/configure-line.txt"; do
    grep -qx -- "$needed" <<<"$sources" || fail "the source archive holds no $needed"
done
grep -qE "^tesk-$version/qt/qt6-base_.*\.dsc$" <<<"$sources" || fail "the source archive holds no qt6-base .dsc"
tar -xJOf "$source" "tesk-$version/qt/configure-line.txt" | grep -q 'wasm-emscripten' \
    || fail "the source archive's configure line is not the one for WebAssembly"

# No path of the build machine: the page's bytes do not depend on where the
# build and the Qt cache are.
for path in "$HOME" "$build" "$(cd "$(dirname "$0")/../.." && pwd)"; do
    ! grep -qaF -- "$path" "$page/tesk.wasm" "$page/tesk.js" \
        || fail "the page holds the build machine's path $path"
done
echo "tesk.wasm: $(stat -c %s "$page/tesk.wasm") bytes"

# Built again, from the same tree, later: the same bytes.
cp "$zip" "$source" "$work/"
rm "$zip" "$source"
"$(dirname "$0")/../../tools/web" --no-setup --tests "$build" >/dev/null
for file in "$zip" "$source"; do
    cmp "$file" "$work/$(basename "$file")" || fail "$(basename "$file") differs when built again"
done
echo "PASS: the page's files"
