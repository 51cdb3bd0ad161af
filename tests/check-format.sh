#!/bin/bash
# Checks that the C++ sources follow the project's .clang-format.
#   check-format.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/needs.sh"
needs clang-format
cd "$1"
find app core form main_window about_window assets bench tests -name '*.cpp' -o -name '*.h' \
    | xargs clang-format --dry-run --Werror
echo "PASS: formatting"
