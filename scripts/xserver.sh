#!/usr/bin/env bash
# A virtual X server of its own for one command. Sourced by scripts/orpa.sh; also runs as a
# script:  scripts/xserver.sh COMMAND [ARGS...]
#
# with_xserver COMMAND [ARGS...] starts Xvfb (1920x1080, 24 bits) on a display the server picks
# itself (-displayfd: it takes a free one and names it once it accepts connections), reachable
# only through its local socket and only with a fresh cookie, and not reset between clients;
# runs the command with DISPLAY and XAUTHORITY set to it; then ends the server and waits until
# it is gone, so the next server never meets one that is still ending. Its status is the
# command's.

with_xserver() {
    local dir cookie pid display="" status=0
    dir=$(mktemp -d "${TMPDIR:-/tmp}/orpa-xserver.XXXXXX")
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    # The server takes every cookie of the file it is given, whatever display an entry names;
    # the clients look theirs up by the display number, which is known once the server runs.
    : >"$dir/server"
    : >"$dir/client"
    xauth -q -f "$dir/server" add :0 . "$cookie"
    mkfifo "$dir/displayfd"
    # -noreset: by default the server resets whenever its last client leaves, and drops every
    # connection still in its opening then; a program starting while a short-lived client (a
    # test's xdotool) leaves would find no display.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset -auth "$dir/server" \
        3>"$dir/displayfd" >"$dir/xvfb.log" 2>&1 &
    pid=$!
    # The number comes when the server is ready; a server that cannot start ends without one.
    if ! read -r -t 60 display <"$dir/displayfd" || [ -z "$display" ]; then
        echo "the virtual X server did not start (its output follows):" >&2
        cat "$dir/xvfb.log" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        rm -rf "$dir"
        return 1
    fi
    xauth -q -f "$dir/client" add ":$display" . "$cookie"
    DISPLAY=":$display" XAUTHORITY="$dir/client" "$@" || status=$?
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$dir"
    return "$status"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    [ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
    with_xserver "$@"
fi
