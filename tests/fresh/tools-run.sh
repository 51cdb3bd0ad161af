#!/bin/bash
# The README's first command as a newcomer runs it: tools/run on a pristine
# Debian RELEASE (apt and the essential packages, nothing else installed),
# from a copy of the tree as git knows it, with this test's X server handed
# in. It installs what it needs, builds, and opens the main window; Escape
# ends it with status 0. Run under with-x-server.sh.
#   tools-run.sh RELEASE SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../x11/lib.sh"
source "$(dirname "$0")/../needs.sh"
needs mmdebstrap git
needs_root "a chroot is made for it"
release=$1 source=$2
work=$(mktemp -d)
# tools/run, and what it built as root in the copy.
trap 'kill "${pid:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm_as_root "$work"' EXIT

# The tree's files, committed or not, as a clone of it would hold them.
mkdir "$work/tesk"
git -C "$source" ls-files -z --cached --others --exclude-standard \
    | tar -C "$source" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$work/tesk" -xf -

# Nothing to read on standard input: sudo asks for no password there.
"$(dirname "$0")/../../tools/in-debian" "$release" --pristine --x-server --bind "$work/tesk" -- \
    "$work/tesk/tools/run" </dev/null >"$work/log" 2>&1 &
pid=$!

# Setting up and building take minutes. The program runs inside the
# chroot's own process numbering: its window is found by its title.
deadline=$((SECONDS + 1200))
until id=$(xdotool search --onlyvisible --name "^${main_title//[()]/.}\$" 2>/dev/null | head -n1) \
        && [[ -n $id ]]; do
    kill -0 "$pid" 2>/dev/null || { tail -n 40 "$work/log" >&2; fail "tools/run ended without a window"; }
    ((SECONDS < deadline)) || { tail -n 40 "$work/log" >&2; fail "no main window after 20 minutes"; }
    sleep 0.5
done
echo "Debian $release: the main window is up after $SECONDS s"
wait_for 20 bash -c "xdotool getwindowfocus 2>/dev/null | grep -qx $id" \
    || xdotool windowactivate --sync "$id" 2>/dev/null || true
xdotool key --clearmodifiers Escape
status=0
wait_for 60 bash -c "! kill -0 $pid 2>/dev/null" || { tail -n 40 "$work/log" >&2; fail "Escape did not end tools/run"; }
wait "$pid" || status=$?
((status == 0)) || { tail -n 40 "$work/log" >&2; fail "tools/run ended with status $status"; }
echo "PASS: tools/run on a pristine Debian $release"
