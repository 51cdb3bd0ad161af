#!/bin/bash
# Runs the package's own tests (debian/tests) as autopkgtest runs them, on
# this machine through its null runner: the built package is installed into
# the system and the test starts the installed program under Xvfb. The
# package is purged afterwards, whatever the outcome, so that every run
# starts from a system without it.
#   check-autopkgtest.sh CHANGES
set -euo pipefail
changes=$1
work=$(mktemp -d)
purge() {
    if dpkg-query -W -f='${db:Status-Abbrev}' tesk 2>/dev/null | grep -q '^[ir]'; then
        DEBIAN_FRONTEND=noninteractive dpkg --purge tesk >/dev/null
    fi
}
trap 'purge; rm -rf "$work"' EXIT
purge

status=0
autopkgtest --output-dir "$work/out" "$changes" -- null >"$work/log" 2>&1 || status=$?
if ((status)) || ! grep -qE '^starts-under-x +PASS' "$work/out/summary"; then
    echo "FAIL: autopkgtest (exit status $status):" >&2
    cat "$work/log" >&2
    exit 1
fi
dpkg-query -W tesk >/dev/null 2>&1 || { echo "FAIL: autopkgtest did not install tesk" >&2; exit 1; }
echo "PASS: autopkgtest:" $(cat "$work/out/summary")
