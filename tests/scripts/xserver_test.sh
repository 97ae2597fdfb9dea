#!/usr/bin/env bash
# scripts/xserver.sh: the command runs on a server of its own that only a client with the
# cookie reaches and that does not reset between clients, its status is the command's, the
# server is gone when it returns, and a server that cannot start fails the run with the
# server's words without running the command.
# Usage: xserver_test.sh SOURCE_DIR   (needs Xvfb, xauth, xdotool and pgrep)
set -uo pipefail
source "$1/scripts/xserver.sh"
for tool in Xvfb xauth xdotool pgrep; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=$((failed + 1)); }

# What the command sees: its display, its size, whether a client without the cookie gets in,
# whether the server keeps what a client left (a server that resets when its last client
# leaves forgets the root window's name, and drops a connection opening at that moment), and
# the server's process (the one started with the cookie file beside the command's).
probe() {
    echo "display=$DISPLAY"
    echo "size=$(xdotool getdisplaygeometry)"
    eval "$(xdotool getmouselocation --shell)"
    xdotool set_window --name kept "$WINDOW"
    echo "root=$(xdotool getwindowname "$WINDOW")"
    if XAUTHORITY=/nonexistent xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "stranger=in"
    else
        echo "stranger=refused"
    fi
    echo "server=$(pgrep -d ' ' -f -- "-auth ${XAUTHORITY%/client}/server")"
    return "${1:-0}"
}
export -f probe

# Runs of the command with the status it ends with.
for want in 0 3; do
    with_xserver bash -c "probe $want" >"$work/seen" 2>"$work/err"
    status=$?
    [ "$status" = "$want" ] || fail "status $status, the command's was $want: $(cat "$work/err")"
    grep -qx 'display=:[0-9]*' "$work/seen" || fail "no display: $(cat "$work/seen")"
    grep -qx 'size=1920 1080' "$work/seen" || fail "screen: $(grep size "$work/seen")"
    grep -qx 'stranger=refused' "$work/seen" || fail "a client without the cookie got in"
    grep -qx 'root=kept' "$work/seen" || fail "the server reset when its last client left"
    server=$(sed -n 's/^server=//p' "$work/seen")
    [[ $server =~ ^[0-9]+$ ]] || fail "not one server process: \"$server\""
    if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
        fail "server $server still runs after the command"
    fi
done

# A server that cannot start: the run fails with its words and the command does not run.
mkdir "$work/bin"
printf '#!/bin/sh\necho "Fatal server error: no screens found" >&2\nexit 1\n' >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"
PATH="$work/bin:$PATH" with_xserver touch "$work/ran" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "status $status for a server that cannot start"
grep -q 'did not start' "$work/err" || fail "no message: $(cat "$work/err")"
grep -q 'no screens found' "$work/err" || fail "the server's words are not shown"
[ ! -e "$work/ran" ] || fail "the command ran without a server"

[ "$failed" = 0 ] && echo "xserver: all cases passed"
exit $((failed > 0))
