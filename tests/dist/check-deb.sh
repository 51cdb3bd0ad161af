#!/bin/bash
# Checks the binary package dpkg-buildpackage made: its record, its
# hardening, its debug symbols, and the packaged program under a real X
# server.
#   check-deb.sh VERSION OUT_DIR X11_TEST_DIR CURSOR_PROBE TESK_LAYOUT
set -euo pipefail
version=$1 out=$2 x11=$3 probe=$4 layout_tool=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$out/first/tesk_${version}_$arch.deb
dbgsym=$out/first/tesk-dbgsym_${version}_$arch.deb
test -f "$deb"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]]
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ $depends == *"$needed"* ]] || fail "no dependency on $needed: $depends"
done
# The faces are built in; their licences come along.
[[ $depends != *fonts-* ]] || fail "a font package dependency: $depends"
# The summary and the two paragraphs CMake keeps for the metainfo too.
description=$(dpkg-deb -f "$deb" Description)
expected=$'Reference of the chemical elements, in Bulgarian\n Pick or type an element symbol'
[[ $description == "$expected"* ]] || fail "the description begins otherwise: $description"
{ grep -qx ' \.' <<<"$description" && grep -q '^ Изберете или напишете' <<<"$description"; } \
    || fail "not two paragraphs, English and Bulgarian: $description"

dpkg-deb -x "$deb" "$work/root"
test -f "$work/root/usr/share/applications/bg.tesk.Tesk.desktop"
for licence in GPL-3+ ParaType-Free-Font-License OFL-1.1-RFN; do
    grep -qx "License: $licence" "$work/root/usr/share/doc/tesk/copyright" \
        || fail "no licence $licence in the copyright file"
done

# Built with Debian's hardening flags: position-independent, bound at load
# time and read-only after relocation, with the stack protector and the
# checked (fortified) forms of the C library's functions.
tesk=$work/root/usr/bin/tesk
dynamic=$(readelf -d "$tesk")
grep -qE '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic" || fail "not a position-independent executable"
grep -qE '\(FLAGS\).*\bBIND_NOW\b' <<<"$dynamic" || fail "no BIND_NOW"
segments=$(readelf -lW "$tesk")
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
symbols=$(readelf --dyn-syms -W "$tesk")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -qE '__[a-z_]+_chk\b' <<<"$symbols" || fail "no fortified function"

# Its debug symbols in the dbgsym package, under its build ID.
build_id=$(readelf -nW "$tesk" | sed -n 's/.*Build ID: *//p')
[[ $(dpkg-deb -f "$dbgsym" Build-Ids) == "$build_id" ]] || fail "the debug symbols are not for $build_id"
debug_files=$(dpkg-deb -c "$dbgsym")
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$debug_files" \
    || fail "no debug file for $build_id"

"$x11/with-x-server.sh" "$x11/scenarios.sh" close_box_ends_process "$tesk" "$probe" "$layout_tool"
echo "PASS: Debian package"
