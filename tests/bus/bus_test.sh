#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the screen-reader test on a real accessibility bus: a virtual X server,
# a private session bus, the accessibility bus launcher and registry daemon,
# the game window, then the client.  Usage: bus_test.sh BUS_GAME TEST_SCRIPT
set -u
if [ "${1:-}" != "--inside" ]; then
    # The test times the game's answers, not the machine's other work: where
    # it may, the whole session runs ahead of that work.
    ahead=()
    nice -n -10 true 2>/dev/null && ahead=(nice -n -10)
    exec "${ahead[@]}" "$(dirname "$0")/../support/virtual-display" dbus-run-session -- "$0" --inside "$@"
fi
game=$2
client=$3
libexec=
for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/x86_64-linux-gnu/at-spi2-core; do
    [ -x "$dir/at-spi-bus-launcher" ] && libexec=$dir && break
done
[ -n "$libexec" ] || { echo "at-spi-bus-launcher is not installed"; exit 1; }

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

"$libexec/at-spi-bus-launcher" --launch-immediately &
pids+=($!)
# The accessibility bus is there once the launcher gives its address.
address=
for _ in $(seq 1 50); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$address" ] && break
    sleep 0.2
done
[ -n "$address" ] || { echo "the accessibility bus did not start"; exit 1; }
echo "accessibility bus: $address"
"$libexec/at-spi2-registryd" >/dev/null 2>&1 &
pids+=($!)

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" &
pids+=($!)
/usr/bin/python3 "$client"
