# shellcheck shell=bash
# What a test needs beyond the build (sourced): the packages tools/setup
# --tests installs, root, a cache. Where something is missing the test says
# so and is skipped (exit status 77, the tests' SKIP_RETURN_CODE), so that a
# partial run on a machine set up for less runs the rest; tools/test sets
# everything up first and fails on any skip.

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# needs COMMAND...: each is a program on PATH.
needs() {
    local absent=() command
    for command in "$@"; do
        command -v "$command" >/dev/null || absent+=("$command")
    done
    ((${#absent[@]} == 0)) || skip "needs ${absent[*]}: tools/setup --tests installs it"
}

# needs_root WHY: root, or sudo that asks for no password.
needs_root() {
    ((EUID == 0)) || sudo -n true 2>/dev/null || skip "needs root or sudo without a password: $1"
}

# rm_as_root PATH...: removes the files and folders, root's too, as a
# command run as root (tools/in-debian) leaves them; after needs_root.
rm_as_root() {
    rm -rf "$@" 2>/dev/null || sudo -n rm -rf "$@"
}
