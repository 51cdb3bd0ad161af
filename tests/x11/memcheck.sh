#!/bin/bash
# valgrind memcheck over the real executable: start, open and close the About
# window, close the main window. Fails on any error or definite leak whose
# innermost frames lie in the program's own sources.
#   memcheck.sh SOURCE_DIR TESK_EXECUTABLE TESK_LAYOUT
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../needs.sh"
needs valgrind
source_dir=$1 tesk=$2
load_layout "$3"
log=$(mktemp)
trap 'end_started; rm -f "$log"' EXIT

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --num-callers=40 \
    --suppressions="$(dirname "$0")/memcheck.supp" --log-file="$log" "$tesk" &
pid=$!
started+=("$pid")
# Under valgrind the program starts many times slower.
id=$(wait_window "$pid" "$main_title" 180)
click_button "$id" cmdabout
about=$(wait_window "$pid" frmabout 120)
close_window "$about"
wait_for 60 bash -c "! xwininfo -id $about >/dev/null 2>&1" || fail "About window stayed"
close_window "$id"
wait_for 120 bash -c "! kill -0 $pid 2>/dev/null" || fail "process did not end"
wait "$pid" || fail "exit status $?"

# Our sources by file name, as valgrind prints them in frames.
ours=$(cd "$source_dir" && find app form main_window about_window -name '*.cpp' -printf '%f\n' \
    | paste -sd'|' | sed 's/\./\\./g')
report=$(awk -v ours="(${ours}):[0-9]+\\)" '
    { sub(/^==[0-9]+== ?/, "") }
    /^$/ { if (kind != "" && hit) print block; kind = ""; block = ""; frames = 0; hit = 0; next }
    kind == "" && /^(Invalid|Conditional|Syscall|Use of|Mismatched|Source and|Argument|[0-9,]+ (\([^)]*\) )?bytes in [0-9,]+ blocks are definitely)/ {
        kind = $0; leak = /definitely/ }
    kind != "" {
        block = block "\n" $0
        if (/^ +(at|by) 0x/) { frames++; if ((leak || frames <= 3) && $0 ~ ours) hit = 1 }
    }
    END { if (kind != "" && hit) print block }' "$log")
if [[ -n $report ]]; then
    echo "FAIL: memcheck errors in our code:$report" >&2
    exit 1
fi
grep -E "ERROR SUMMARY|definitely lost:" "$log" | head -2
echo "PASS: memcheck"
