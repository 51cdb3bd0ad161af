#!/bin/bash
# Debian's package checker on the source and binary packages of a .changes:
# no error and no warning, and of the informational and pedantic tags none
# but those an entry of debian/*lintian-overrides explains, each with its
# reason in a comment above it.
#   check-lintian.sh CHANGES
set -euo pipefail
changes=$1
source "$(dirname "$0")/../needs.sh"
needs lintian
as_root=()
((EUID)) || as_root=(--allow-root)

# Overridden tags show as O:, with their reasons as N: lines above them;
# any other tag line (E:, W:, I:, P:, X:) fails. Lintian's own verdict
# would count the overridden tags it is asked to show.
status=0
report=$(lintian "${as_root[@]}" --display-info --pedantic --show-overrides --fail-on none \
    "$changes" 2>&1) || status=$?
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
if ((status)) || [[ -n $tags ]]; then
    echo "FAIL: lintian (exit status $status):" >&2
    echo "$report" >&2
    exit 1
fi

# Every override has its reason.
source=$(dirname "$changes")
dsc=$(echo "$source"/*.dsc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-source --no-check -x "$dsc" "$work/source" >/dev/null
for overrides in "$work/source"/debian/*lintian-overrides "$work/source"/debian/source/lintian-overrides; do
    [[ -f $overrides ]] || continue
    unexplained=$(awk '/^#/ { reason = 1; next } /^$/ { reason = 0; next }
                       !reason { print FILENAME ": " $0 } { reason = 0 }' "$overrides")
    [[ -z $unexplained ]] || { echo "FAIL: an override without its reason: $unexplained" >&2; exit 1; }
done
overridden=$(grep -c '^O: ' <<<"$report" || true)
echo "PASS: lintian: no tag but $overridden explained in the overrides"
