#!/bin/bash
# Builds the source and binary packages with dpkg-buildpackage, with the
# tests, from a clean copy of the source tree (the files git knows of,
# committed or not, and no build tree); keeps that copy for the build
# without the tests (check-reproducible.sh). The tests of the package check
# what it leaves:
#   OUT_DIR/first/tesk_VERSION*   the packages
#   OUT_DIR/first.log             the build log
#   OUT_DIR/tree                  the copy of the source tree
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
copy_tree "$out/tree"

changes=$out/first/tesk_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
[[ -f $changes ]] || fail "no $changes"
# The source package holds those files, no more and no fewer: none is lost to
# a pattern of debian/source/options. (dpkg-source leaves .gitignore out.)
expected=$(tr '\0' '\n' <"$out/files" | grep -vx '.gitignore' | sort)
shipped=$(tar -tf "$out/first/tesk_$version.tar.xz" | sed 's#^[^/]*/##' | grep -v '/$' | grep . | sort)
if [[ $shipped != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$shipped") >&2 || true
    fail "the source package's files (>) are not the tree's (<)"
fi
# The build ran the in-process tests.
grep -qE '^100% tests passed, 0 tests failed out of [1-9]' "$out/first.log" \
    || fail "the build ran no tests"
# The build tree is no longer needed; a failed build keeps it.
rm -rf "$out/first/tesk" "$out/files"
echo "PASS: the Debian packages built"
