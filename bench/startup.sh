#!/usr/bin/env bash
# Median of 10 runs of process start to the first painted board, in ms.
# usage: bench/startup.sh BUILD_DIR   (runs under xvfb-run when there is no display)
set -eu
build=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
times=()
for _ in $(seq 1 10); do
    start=$(date +%s%N)
    painted=$("$build/bench/startup_bench" "$build/game")
    times+=($(( (painted - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=$(( (sorted[4] + sorted[5]) / 2 ))
printf 'start to first painted board: median %d.%03d ms over 10 runs (min %d.%03d, max %d.%03d)\n' \
    $((median / 1000)) $((median % 1000)) $((sorted[0] / 1000)) $((sorted[0] % 1000)) $((sorted[9] / 1000)) $((sorted[9] % 1000))
