#!/bin/bash
# Builds and installs the program alone, as a packager does: no tests, no
# benchmark, no generator, and neither Qt Test nor the X11 development
# libraries may be asked for.
#   check-minimal-build.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$source" -B "$work/build" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >/dev/null
cmake --build "$work/build" -j"$(nproc)" >/dev/null
cmake --install "$work/build" --prefix "$work/usr" >/dev/null
test -x "$work/usr/bin/tesk"
targets=$(cmake --build "$work/build" --target help)
for unwanted in tesk_make_assets tesk_layout startup_probe bench_bare tst_; do
    ! grep -q "$unwanted" <<<"$targets" || { echo "FAIL: $unwanted is built" >&2; exit 1; }
done
echo "PASS: the program builds and installs with Qt Widgets alone"
