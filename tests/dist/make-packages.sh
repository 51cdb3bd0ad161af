#!/bin/bash
# Builds the source and binary packages twice with dpkg-buildpackage, each
# from a clean copy of the source tree (the files git knows of, committed or
# not, and no build tree): first with the tests, then with the nocheck
# profile in another folder, under another umask, time zone and locale. The
# tests of the package check what it leaves:
#   OUT_DIR/first/tesk_VERSION*, OUT_DIR/second/tesk_VERSION*   the packages
#   OUT_DIR/first.log, OUT_DIR/second.log                        the build logs
#   make-packages.sh VERSION SOURCE_DIR OUT_DIR
set -euo pipefail
version=$1 source=$2 out=$3
source "$(dirname "$0")/../needs.sh"
needs dpkg-buildpackage dh git
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$out"
mkdir -p "$out"

# The source tree's files, as git knows them (committed or not, ignored not).
git -C "$source" ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do
          if [[ -e $source/$file ]]; then printf '%s\0' "$file"; fi
      done >"$out/files"

# copy_tree DIR: those files into DIR, the mode of each as the umask lets it be.
copy_tree() {
    mkdir -p "$1"
    tar -C "$source" --null -T "$out/files" -cf - | tar -C "$1" --no-same-permissions -xf -
}

# build NAME TREE UMASK TZ LC_ALL DEB_BUILD_OPTIONS [OPTION...]: one build,
# its packages in OUT_DIR/NAME. The time stamp comes from debian/changelog,
# and nothing of the caller's make or build options comes in.
build() {
    local name=$1 tree=$2 mask=$3 zone=$4 locale=$5 options=$6
    shift 6
    if ! (
        umask "$mask"
        copy_tree "$out/$name/$tree"
        cd "$out/$name/$tree"
        env -u SOURCE_DATE_EPOCH -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u DEB_BUILD_PROFILES \
            TZ="$zone" LC_ALL="$locale" DEB_BUILD_OPTIONS="$options" \
            dpkg-buildpackage -us -uc "$@"
    ) >"$out/$name.log" 2>&1; then
        echo "FAIL: dpkg-buildpackage ($name build); the end of $out/$name.log:" >&2
        tail -n 80 "$out/$name.log" >&2
        exit 1
    fi
}
build first tesk 0022 UTC C.UTF-8 "parallel=2"
build second "tesk-$version" 0077 Pacific/Kiritimati C "nocheck parallel=2" -Pnocheck

for name in first second; do
    changes=$out/$name/tesk_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
    [[ -f $changes ]] || fail "no $changes"
done
# The source package holds those files, no more and no fewer: none is lost to
# a pattern of debian/source/options. (dpkg-source leaves .gitignore out.)
expected=$(tr '\0' '\n' <"$out/files" | grep -vx '.gitignore' | sort)
shipped=$(tar -tf "$out/first/tesk_$version.tar.xz" | sed 's#^[^/]*/##' | grep -v '/$' | grep . | sort)
if [[ $shipped != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$shipped") >&2 || true
    fail "the source package's files (>) are not the tree's (<)"
fi
# The first build ran the in-process tests; the second, with nocheck, built
# none and asked for neither Qt Test nor the X libraries.
grep -qE '^100% tests passed, 0 tests failed out of [1-9]' "$out/first.log" \
    || fail "the first build ran no tests"
cache=$(echo "$out/second/tesk-$version"/obj-*/CMakeCache.txt)
grep -qx 'BUILD_TESTING:BOOL=OFF' "$cache" || fail "nocheck did not turn the tests off"
! grep -qE '^(Qt6Test_DIR|X11_X11_INCLUDE_PATH):' "$cache" \
    || fail "the build without tests looked for Qt Test or X11"
! grep -q 'ctest' "$out/second.log" || fail "the build without tests ran tests"
# The build trees are no longer needed; a failed build keeps them.
rm -rf "$out/first/tesk" "$out/second/tesk-$version" "$out/files"
echo "PASS: the Debian packages built twice"
