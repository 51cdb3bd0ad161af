#!/bin/bash
# Debian's package checker on the source and binary packages of a .changes:
# no tag at all, the informational and pedantic ones included, but those an
# entry of debian/*lintian-overrides explains, each with its reason in a
# comment above it.
#   check-lintian.sh CHANGES
set -euo pipefail
changes=$1 here=$(dirname "$0")
source "$here/../needs.sh"
needs lintian
as_root=()
((EUID)) || as_root=(--allow-root)

# A lintian older than the policy the package follows (Debian 12's knows
# 4.6.2, the package follows Debian 13's 4.7.2) cannot judge what is newer:
# the tags lintian-older-policy names are suppressed there, and said so.
known=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["releases"][0]["version"])' \
    /usr/share/lintian/data/debian-policy/releases.json)
declared=$(sed -n 's/^Standards-Version: //p' "$(dirname "$changes")"/*.dsc)
suppressed=()
if dpkg --compare-versions "$known" lt "$declared"; then
    echo "lintian knows policy up to $known, the package follows $declared: suppressed here:" \
        "$(grep -v '^#' "$here/lintian-older-policy" | paste -sd' ')"
    suppressed=(--suppress-tags-from-file "$here/lintian-older-policy")
fi

# Any tag it shows fails, the informational and pedantic ones too; an
# overridden one it does not show.
status=0
lintian "${as_root[@]}" --display-info --pedantic --fail-on error,warning,info,pedantic \
    "${suppressed[@]}" "$changes" || status=$?
((status == 0)) || { echo "FAIL: lintian (exit status $status)" >&2; exit 1; }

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
echo "PASS: lintian: no tag"
