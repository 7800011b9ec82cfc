#!/usr/bin/env bash
# Runs every benchmark and prints their figures.
set -eu
build=${1:-build}
here=$(dirname "$0")
echo "== start-up"
"$here/startup.sh" "$build"
echo "== one spin at each speed (wall time, pacing, processor use)"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/spin_bench"
if [ -x "$build/bench/reelwit_bench" ]; then
    echo "== board painting"
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/bench/reelwit_bench" --benchmark_repetitions=9 \
        --benchmark_report_aggregates_only=true
fi
