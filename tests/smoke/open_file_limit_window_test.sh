#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Too few files left to open, on a real window system: with a dozen the game
# shows why it cannot start in a message box and ends once the player closes
# it; with too few even for the box it says so on its error output and ends
# at once. Never a window that waits for ever.
set -u
if [ "${1:-}" != "--inside" ]; then
    exec "$(dirname "$0")/../support/virtual-display" "$0" --inside "$@"
fi
game=$2
helper=$3
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
told='^Reelwit cannot start: it may open only .* ulimit -n 1024) and start it again.$'

# Starts the game as a terminal would, with only its standard input and
# outputs open (whatever runs the test may pass on more), under `limit`.
start_with_limit() {
    local limit=$1 fd
    (
        for fd in /proc/self/fd/*; do
            fd=${fd##*/}
            [ "$fd" -gt 2 ] && eval "exec $fd>&-" 2>/dev/null
        done
        ulimit -n "$limit" && exec "$game"
    ) 2>"$out/stderr" &
}

# Ends within `seconds` with status 1 and the message on its error output.
ends_told() {
    local pid=$1 seconds=$2 what=$3
    for _ in $(seq 1 $((seconds * 20))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            local status=$?
            if [ $status -ne 1 ] || ! grep -q "$told" "$out/stderr"; then
                echo "$what: exit status $status; the error output was:"
                cat "$out/stderr"
                return 1
            fi
            return 0
        fi
        sleep 0.05
    done
    echo "$what: still running after $seconds seconds"
    kill "$pid"
    return 1
}

start_with_limit 12
pid=$!
title=$("$helper" title "Reelwit Cannot Start") || { echo "with 12 open files no message box appeared; the error output was:"; cat "$out/stderr"; kill $pid 2>/dev/null; exit 1; }
echo "box: $title"
"$helper" close "Reelwit Cannot Start" || { echo "could not close the box"; kill $pid; exit 1; }
ends_told $pid 2 "with 12 open files, the box closed" || exit 1

start_with_limit 6
ends_told $! 2 "with 6 open files" || exit 1
echo "told: $(cat "$out/stderr")"
