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

# A lintian older than the policy the package follows (Debian 12's knows
# 4.6.2, the package follows Debian 13's 4.7.2) cannot judge what is newer:
# the policy version itself, and the Static-Built-Using field of policy
# 4.7. Those two tags are expected there, and said so.
expected='^[IWE]: [a-z-]+( source)?: (newer-standards-version|unknown-field Static-Built-Using)( |$)'
known=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["releases"][0]["version"])' \
    /usr/share/lintian/data/debian-policy/releases.json)
declared=$(sed -n 's/^Standards-Version: //p' "$(dirname "$changes")"/*.dsc)
older=false
if dpkg --compare-versions "$known" lt 4.7; then
    echo "lintian knows policy up to $known, the package follows $declared: its tags for what is newer are expected"
    older=true
fi

# Overridden tags show as O:, with their reasons as N: lines above them;
# any other tag line (E:, W:, I:, P:, X:) fails. Lintian's own verdict
# would count the overridden tags it is asked to show.
status=0
report=$(lintian "${as_root[@]}" --display-info --pedantic --show-overrides --fail-on none \
    "$changes" 2>&1) || status=$?
tags=$(grep -E '^[EWIPX]: ' <<<"$report" || true)
if $older; then
    grep -E "$expected" <<<"$tags" | sed 's/^/expected: /' || true
    tags=$(grep -vE "$expected" <<<"$tags" || true)
fi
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
