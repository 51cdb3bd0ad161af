#!/bin/bash
# Checks that debian/copyright is what its template gives today, with the
# font packages' copyright notices and licences as installed: it is written
# once, into the source, and must follow either when they change.
#   check-copyright.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$source/dist/make_copyright.py" "$source/dist/copyright.in" "$work/copyright"
if ! cmp -s "$source/debian/copyright" "$work/copyright"; then
    echo "FAIL: debian/copyright is not what dist/copyright.in gives; write it anew with" >&2
    echo "  python3 dist/make_copyright.py dist/copyright.in debian/copyright" >&2
    diff -u "$source/debian/copyright" "$work/copyright" >&2 || true
    exit 1
fi
echo "PASS: debian/copyright is current"
