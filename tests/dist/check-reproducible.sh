#!/bin/bash
# The package built again without its tests, twice, by reprotest, which
# varies between the two builds the time, the locale, the time zone, the
# build path, the umask, the home, the kernel's name, the number of CPUs
# and, where FUSE can be mounted, the order of the files: both give the
# same binary packages byte for byte, and the same as the build with the
# tests (make-packages.sh). Where they differ, diffoscope says how. The
# build without the tests asks for neither Qt Test nor the X libraries.
#   check-reproducible.sh OUT_DIR
set -euo pipefail
out=$1
source "$(dirname "$0")/../needs.sh"
needs reprotest faketime diffoscope
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Not varied: the user, which needs another user on the machine and sudo
# (and Debian 12's reprotest cannot, Debian bug 1108550), and the host
# name, which reprotest sets in a user namespace of its own: the chroot
# the suite runs its Debian 13 part in cannot make one.
vary=-user_group,-domain_host
if [[ ! -w /dev/fuse ]] || ! command -v disorderfs >/dev/null; then
    echo "the order of the files is not varied: no FUSE here"
    vary+=,-fileordering
fi
echo "reprotest --vary=$vary (+all but these)"
rm -rf "$out/reprotest"
# The build without tests checks its own cache as it goes: reprotest
# keeps only the packages.
check_cache='grep -qx BUILD_TESTING:BOOL=OFF obj-*/CMakeCache.txt'
check_cache+=' && ! grep -qE "^(Qt6Test_DIR|X11_X11_INCLUDE_PATH):" obj-*/CMakeCache.txt'
if ! env -u SOURCE_DATE_EPOCH -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u DEB_BUILD_PROFILES \
        DEB_BUILD_OPTIONS="nocheck parallel=2" \
        reprotest -v --vary="$vary" --min-cpus=2 --store-dir="$out/reprotest" \
        -c "dpkg-buildpackage -us -uc -b -Pnocheck && $check_cache" \
        "$out/tree" '../*.deb' -- null >"$out/reprotest.log" 2>&1; then
    tail -n 200 "$out/reprotest.log" >&2
    fail "reprotest: the builds without the tests differ, or one failed"
fi

# The build with the tests gave the same bytes.
differ=()
for deb in "$out/reprotest/control"/*.deb; do
    cmp -s "$deb" "$out/first/$(basename "$deb")" || differ+=("$(basename "$deb")")
done
for deb in "${differ[@]}"; do
    echo "FAIL: $deb differs between the builds with and without the tests:" >&2
    diffoscope --text - "$out/first/$deb" "$out/reprotest/control/$deb" >&2 || true
done
((${#differ[@]} == 0)) || exit 1
echo "PASS: the same bytes with and without the tests, under reprotest's variations:" \
    "$(cd "$out/reprotest/control" && echo *.deb)"
