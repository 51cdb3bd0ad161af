#!/bin/bash
# What the Windows build gives, read as files: tesk.exe imports only
# Windows' own DLLs and carries its manifest, version record and icon; the
# portable zip holds the .exe and the licence; the installer and the zip
# come out byte for byte the same when built again.
#   check-files.sh VERSION WINDOWS_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../needs.sh"
version=$1 build=$2
# The build again below is Debian 13's: elsewhere tools/windows makes it in
# its chroot, as root. (Asked first, before the downloads are moved away.)
if [[ $(. /etc/os-release && echo "$VERSION_ID") != 13 ]]; then
    needs_root "tools/windows builds in the Debian 13 chroot of tools/in-debian here"
fi
exe=$build/tesk.exe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q '^Magic.*PE32+' <<<"$headers" || fail "not a 64-bit executable"
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI program"
# It imports at start only Known DLLs, which Windows always takes from its
# system folder (and the API sets it resolves itself): the Windows DLLs
# that are not are delay-loaded, after start-up has told Windows where to
# take them from. No DLL of the toolchain or of Qt: it would have to ship
# beside the .exe.
known='advapi32|clbcatq|combase|comdlg32|coml2|difxapi|gdi32|gdiplus|imagehlp|imm32|kernel32|msctf|msvcrt|normaliz|nsi|ole32|oleaut32|psapi|rpcrt4|sechost|setupapi|shcore|shell32|shlwapi|user32|wldap32|ws2_32|ntdll|api-ms-win-[a-z0-9-]+'
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]' | sort -u)
[[ -n $imports ]] || fail "no imports read"
others=$(grep -vxE "($known)\.dll" <<<"$imports" || true)
[[ -z $others ]] || fail "imports at start DLLs that are not Known DLLs: $others"
echo "imports at start: $(tr '\n' ' ' <<<"$imports")"

resources=$(wrestool -l "$exe")
# The icon (a group of 7 images), the version record, the manifest.
[[ $(grep -c -- '^--type=14 ' <<<"$resources") == 1 ]] || fail "no icon group in: $resources"
[[ $(grep -c -- '^--type=3 ' <<<"$resources") == 7 ]] || fail "not 7 icon images in: $resources"
for kind in 'type=16 --name=1' 'type=24 --name=1'; do
    grep -q -- "^--$kind " <<<"$resources" || fail "no resource $kind in: $resources"
done
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe")
for needed in '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' '>PerMonitorV2<' \
    'name="Microsoft.Windows.Common-Controls"' 'version="6.0.0.0"' 'level="asInvoker"'; do
    grep -qF "$needed" <<<"$manifest" || fail "manifest has no $needed"
done
record=$(wrestool -x --raw --type=16 --name=1 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' || true)
for needed in "FileVersion$version" "ProductVersion$version" OriginalFilenametesk.exe; do
    grep -qF "$needed" <<<"$record" || fail "version record has no $needed"
done
echo "tesk.exe: $(stat -c %s "$exe") bytes"

zip=$build/tesk-$version-windows.zip setup=$build/tesk-$version-setup.exe
source=$build/tesk-$version-source.tar.xz
listed=$(zipinfo -1 "$zip")
[[ $listed == "tesk-$version/tesk.exe"$'\n'"tesk-$version/LICENSE.txt"$'\n'"tesk-$version/NOTICES.txt" ]] \
    || fail "the zip holds: $listed"
unzip -q "$zip" -d "$work/unzipped"
cmp "$exe" "$work/unzipped/tesk-$version/tesk.exe" || fail "the zip's tesk.exe differs"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$work/unzipped/tesk-$version/LICENSE.txt" || fail "no licence in the zip"
# The notices of everything built in: the faces, Qt, the code Qt carries.
for needed in 'ParaType' 'SIL Open Font License' 'Qt 6' 'FreeType' 'HarfBuzz' 'libjpeg' 'zlib' \
              'PCRE2' "tesk-$version-source.tar.xz"; do
    grep -qi -- "$needed" "$work/unzipped/tesk-$version/NOTICES.txt" || fail "the notices name no $needed"
done
# The Corresponding Source: the program's tree and Qt's source as built.
sources=$(tar -tJf "$source")
for needed in "tesk-$version/CMakeLists.txt" "tesk-$version/tools/build-qt" \
              "tesk-$version/qt/configure-line.txt"; do
    grep -qx -- "$needed" <<<"$sources" || fail "the source archive holds no $needed"
done
grep -qE "^tesk-$version/qt/qt6-base_.*\.dsc$" <<<"$sources" || fail "the source archive holds no qt6-base .dsc"

# No path of the build machine: the program's bytes do not depend on where
# the build and the Qt cache are.
for path in "$HOME" "$build" "$(cd "$(dirname "$0")/../.." && pwd)"; do
    ! grep -qaF -- "$path" "$exe" || fail "tesk.exe holds the build machine's path $path"
done
grep -q '^Magic.*PE32+' <<<"$(x86_64-w64-mingw32-objdump -p "$setup")" || fail "the installer is no 64-bit program"

# Built again, from the same tree, later: the same bytes.
cp "$zip" "$setup" "$source" "$work/"
rm "$zip" "$setup" "$source"
# (As tools/windows builds them: on Debian 13, or in its chroot. Nothing
# to read on standard input: sudo asks for no password there.)
"$(dirname "$0")/../../tools/windows" --no-setup --tests "$build" </dev/null >/dev/null
for file in "$zip" "$setup" "$source"; do
    cmp "$file" "$work/$(basename "$file")" || fail "$(basename "$file") differs when built again"
done
echo "PASS: the Windows build's files"
