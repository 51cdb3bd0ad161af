#!/bin/bash
# Runs a cross-built Qt Test program under Wine for CTest (its emulator)
# and prints the program's log: under Wine 8 what the program writes to its
# standard output does not reach a Unix pipe or file, so the log goes
# through a file of its own.
#   run-test.sh TEST_EXE [ARG...]
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
wine "$@" -o "$(winepath -w "$log"),txt"
status=$?
cat "$log"
exit $status
