# shellcheck shell=bash
# retry WHAT COMMAND...: runs COMMAND, and after a failure that may pass (a
# download from an archive that changes under it, a mirror that drops a
# connection) up to twice more, a little later each time. The command's
# own messages go out as it writes them; the last status is returned.
# Sourced by the scripts that download.
retry() {
    local what=$1 attempt status=0
    shift
    for attempt in 1 2 3; do
        "$@" && return 0
        status=$?
        ((attempt < 3)) || break
        echo "$what failed (status $status); trying again in $((attempt * 20)) s" >&2
        sleep $((attempt * 20))
    done
    echo "$what failed (status $status) three times" >&2
    return "$status"
}
