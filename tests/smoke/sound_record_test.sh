#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built game under a virtual X server with SDL's disk audio driver,
# which writes everything the game sends to the audio device into a file:
# places a bet with B, spins with Enter, waits for the spin to settle, closes
# the window, then checks the recording sound by sound.
#   sound_record_test.sh GAME X11_WINDOW_HELPER CHECKER
set -u
if [ "${1:-}" != "--inside" ]; then
    exec "$(dirname "$0")/../support/virtual-display" "$0" --inside "$@"
fi
game=$2 helper=$3 checker=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/heard.raw
"$game" &
pid=$!
"$helper" title "Reelwit" >/dev/null || { echo "no window appeared"; kill $pid; exit 1; }
# The window takes the keyboard; the audio device opens after the first paint.
sleep 1
window=$(xdotool search --name '^Reelwit' | head -n 1)
xdotool windowfocus --sync "$window" key b Return
# The spin at its start-up speed takes under three seconds, the sound that
# settles it under two.
sleep 7
"$helper" close "Reelwit" || { echo "could not close"; kill $pid; exit 1; }
wait $pid
"$checker" "$work/heard.raw" "$(dirname "$game")"
