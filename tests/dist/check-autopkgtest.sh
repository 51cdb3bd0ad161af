#!/bin/bash
# Runs the package's own tests (debian/tests) as autopkgtest runs them with
# its null runner, inside a pristine Debian of this machine's release
# (tools/in-debian): the package is installed there with nothing but what it
# depends on, and this machine is not touched. The test starts the
# installed program under Xvfb.
#   check-autopkgtest.sh SOURCE_DIR CHANGES
set -euo pipefail
source_dir=$1 changes=$(realpath "$2")
source "$(dirname "$0")/../needs.sh"
needs mmdebstrap
needs_root "the autopkgtest runs in a Debian chroot"
release=$(. /etc/os-release && echo "$VERSION_ID")
work=$(mktemp -d)
# The run in the chroot, should this script end before it, and what it
# wrote as root.
trap 'kill "${pid:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm_as_root "$work"' EXIT

status=0
# In the background, for the trap; nothing to read on standard input, so
# that sudo asks for no password there.
# shellcheck disable=SC2016 # expanded by the inner bash
"$source_dir/tools/in-debian" "$release" --pristine --bind "$(dirname "$changes")" --bind "$work" -- \
    bash -c 'apt-get -qq update \
             && DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends \
                    autopkgtest >/dev/null \
             && autopkgtest --output-dir "$2/out" "$1" -- null' \
    inside "$changes" "$work" </dev/null >"$work/log" 2>&1 &
pid=$!
wait "$pid" || status=$?
if ((status)) || ! grep -qE '^starts-under-x +PASS' "$work/out/summary" 2>/dev/null; then
    echo "FAIL: autopkgtest in a pristine Debian $release (exit status $status):" >&2
    cat "$work/log" >&2
    exit 1
fi
# The summary's words on one line.
read -r -d '' -a summary <"$work/out/summary" || true
echo "PASS: autopkgtest in a pristine Debian $release:" "${summary[@]}"
