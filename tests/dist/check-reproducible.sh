#!/bin/bash
# Checks that the two builds of make-packages.sh, in other folders, under
# another umask, time zone and locale, one with its tests and one without,
# gave the same binary packages byte for byte. Where they differ, diffoscope
# says how.
#   check-reproducible.sh OUT_DIR
set -euo pipefail
out=$1

debs() {
    (cd "$1" && ls -- *.deb)
}
first=$(debs "$out/first") second=$(debs "$out/second")
[[ $first == "$second" ]] \
    || { echo "FAIL: the builds made different packages: ${first//$'\n'/ } and ${second//$'\n'/ }" >&2; exit 1; }
differ=()
for deb in $first; do
    cmp -s "$out/first/$deb" "$out/second/$deb" || differ+=("$deb")
done
for deb in "${differ[@]}"; do
    echo "FAIL: $deb differs between the two builds:" >&2
    diffoscope --text - "$out/first/$deb" "$out/second/$deb" >&2 || true
done
((${#differ[@]} == 0)) || exit 1
echo "PASS: both builds gave the same bytes: ${first//$'\n'/ }"
