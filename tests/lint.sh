#!/bin/bash
# Lints the tree: every shell script with shellcheck (all its findings, the
# files it sources followed), every Python script with pyflakes, and the C++
# sources against the project's .clang-format.
#   lint.sh SOURCE_DIR
# The scripts are the files git tracks named *.sh or *.py, and those whose
# first line is a shebang of bash or sh, or of Python. A library that is
# only sourced has no shebang: its first line is "# shellcheck shell=bash"
# instead, which names it a shell script too.
set -euo pipefail
source "$(dirname "$0")/needs.sh"
needs shellcheck pyflakes3 clang-format git
source_dir=$1

mapfile -d '' -t files < <(git -C "$source_dir" ls-files -z)
cd "$source_dir"
shell=() python=()
for file in "${files[@]}"; do
    # (A file deleted but not yet staged as such is still listed.)
    [[ -f $file ]] || continue
    case $file in
    *.sh) shell+=("$file") ;;
    *.py) python+=("$file") ;;
    *)
        first=
        IFS= read -r -n 200 first <"$file" 2>/dev/null || true
        if [[ $first =~ ^'#!'.*[/[:space:]](ba|da)?sh([[:space:]]|$) || $first == '# shellcheck shell='* ]]; then
            shell+=("$file")
        elif [[ $first =~ ^'#!'.*[/[:space:]]python[0-9.]*([[:space:]]|$) ]]; then
            python+=("$file")
        fi
        ;;
    esac
done
if ((${#shell[@]} == 0 || ${#python[@]} == 0)); then
    echo "FAIL: no shell or no Python scripts found in $source_dir" >&2
    exit 1
fi

status=0
# pass_or_fail WHAT COMMAND...: runs COMMAND, and says whether it found
# nothing to report.
pass_or_fail() {
    local what=$1
    shift
    if "$@"; then
        echo "PASS: $what"
    else
        echo "FAIL: $what" >&2
        status=1
    fi
}

# Sourced files are looked for beside the script that sources them (the
# scripts source "$(dirname "$0")/..."). No rc file: what is checked is
# the same on every machine.
pass_or_fail "shellcheck, ${#shell[@]} shell scripts" \
    shellcheck --norc --severity=style --external-sources --source-path=SCRIPTDIR -- "${shell[@]}"
pass_or_fail "pyflakes, ${#python[@]} Python scripts" pyflakes3 "${python[@]}"

# The C++ sources. (find fails where clang-format does.)
pass_or_fail "formatting" \
    find app core form main_window about_window assets bench tests \( -name '*.cpp' -o -name '*.h' \) \
    -exec clang-format --dry-run --Werror {} +

exit "$status"
