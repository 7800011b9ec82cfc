#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game under a virtual X server, checks its window caption,
# closes the window as a close box does, and expects exit code 0 within a second.
set -u
if [ "${1:-}" != "--inside" ]; then
    exec "$(dirname "$0")/../support/virtual-display" "$0" --inside "$@"
fi
game=$2
helper=$3
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
run() {
    "$game" &
    local pid=$!
    local title
    title=$("$helper" title "Reelwit") || { echo "no window appeared"; kill $pid; return 1; }
    echo "caption: $title"
    case "$title" in
        "Reelwit: "?*) ;;
        *) echo "unexpected caption"; kill $pid; return 1 ;;
    esac
    sleep 0.5
    "$helper" close "Reelwit: " || { echo "could not close"; kill $pid; return 1; }
    for _ in $(seq 1 20); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid
            local status=$?
            echo "exit status: $status"
            return $status
        fi
        sleep 0.05
    done
    echo "still running a second after the close"
    kill $pid
    return 1
}
run
