#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With room for only a dozen open files the game stops at once and says why,
# instead of starting a window that waits for ever; with the usual room it
# starts and keeps running until it is ended.
set -u
game=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

(ulimit -n 12 && exec timeout 20 "$game") >"$out/stdout" 2>"$out/stderr"
status=$?
if [ $status -eq 124 ]; then
    echo "with 12 open files the game was still running after 20 seconds"
    exit 1
fi
if [ $status -ne 1 ] || ! grep -q "^Reelwit cannot start: it may open only .* ulimit -n 1024) and start it again.$" "$out/stderr"; then
    echo "exit status $status; the player was told:"
    cat "$out/stderr"
    exit 1
fi
echo "told: $(cat "$out/stderr")"

(ulimit -n 1024 && exec timeout 5 "$game") >"$out/stdout" 2>"$out/stderr"
status=$?
if [ $status -ne 124 ]; then
    echo "with 1024 open files the game ended with status $status:"
    cat "$out/stderr"
    exit 1
fi
echo "with 1024 open files the game ran until it was ended"
