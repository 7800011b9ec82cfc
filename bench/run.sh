#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark and prints one table: each start-up figure of the game
# as a ratio to a bare Qt window (bare_window) measured in the same run, the
# two started in turn so that a busy machine weighs on both alike.
#   bench/run.sh BUILD_DIR
# Runs under a virtual X server with its own session bus when there is no
# display. STARTS (default 31) sets the number of start-ups of each program;
# BENCH_CALLGRIND=1 adds the instructions each start-up takes (valgrind).
set -eu
build=${1:-build}
here=$(dirname "$0")
if [ -z "${DISPLAY:-}" ]; then
    bus=()
    command -v dbus-run-session >/dev/null && bus=(dbus-run-session --)
    exec "$here/../tests/support/virtual-display" "${bus[@]}" "$0" "$@"
fi
# The game and the bare window on the same X server, not offscreen.
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
starts=${STARTS:-31}
game_bench=$build/bench/startup_bench
bare=$build/bench/bare_window
tmp=$(mktemp -d)
busy_pids=()
trap '[ ${#busy_pids[@]} -eq 0 ] || kill "${busy_pids[@]}" 2>/dev/null; rm -rf "$tmp"' EXIT

median() { sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
column() { awk -v c="$1" '{print $c}' "$2" | median; }
echo "load average before the run: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

# One start-up: "wall_ms processor_ms libraries resident_kb".
start_once() {
    local start
    start=$(date +%s%N)
    "$@" | awk -v s="$start" '{printf "%.3f %s %s %s\n", ($1 - s) / 1e6, $2, $3, $4}'
}
echo "start-up: game and bare window in turn, $starts each ..." >&2
for _ in $(seq 1 "$starts"); do
    start_once "$game_bench" "$build/game" >>"$tmp/start_game"
    start_once "$bare" >>"$tmp/start_bare"
done

echo "resident memory and idle: the game idle, one spin; the bare window held, scrolling a strip, then only ticking (3 each) ..." >&2
for _ in 1 2 3; do
    "$build/bench/idle_bench" "$build/game" 5 >"$tmp/idle_run"
    awk '$1 == "idle_cpu_percent" {print $2}' "$tmp/idle_run" >>"$tmp/idle"
    awk '$1 == "idle_banner_off_cpu_percent" {print $2}' "$tmp/idle_run" >>"$tmp/idle_off"
    # Wake-ups with the banner off, less the one that ends the measurement.
    awk '$1 == "idle_banner_off_wakeups" {print $2 - 1}' "$tmp/idle_run" >>"$tmp/wakeups_off"
    awk '$1 == "rss_kb" {print $2 / 1024}' "$tmp/idle_run" >>"$tmp/rss_game"
    awk '$1 == "max_rss_kb" {print $2 / 1024}' "$tmp/idle_run" >>"$tmp/peak_game"
    awk '$1 == "libraries_after_spin" {print $2}' "$tmp/idle_run" >>"$tmp/libs_spin"
    "$bare" hold 2 >"$tmp/bare_run"
    awk '$1 == "rss_kb" {print $2 / 1024}' "$tmp/bare_run" >>"$tmp/rss_bare"
    awk '$1 == "max_rss_kb" {print $2 / 1024}' "$tmp/bare_run" >>"$tmp/peak_bare"
    "$bare" banner 5 | awk '$1 == "idle_cpu_percent" {print $2}' >>"$tmp/idle_bare"
    "$bare" tick 5 | awk '$1 == "idle_cpu_percent" {print $2}' >>"$tmp/idle_tick"
done

callgrind_game=n/a callgrind_bare=n/a
if [ "${BENCH_CALLGRIND:-0}" = 1 ] && command -v valgrind >/dev/null; then
    echo "instructions of one start-up each under callgrind ..." >&2
    instructions() {
        valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" "$@" >/dev/null 2>"$tmp/cg.log" || true
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$tmp/cg.log"
    }
    callgrind_game=$(instructions "$game_bench" "$build/game")
    callgrind_bare=$(instructions "$bare")
fi

# The rest needs no display.
export QT_QPA_PLATFORM=offscreen
redraw_us=n/a frame_us=n/a
if [ -x "$build/bench/reelwit_bench" ]; then
    echo "board painting and spin frames (9 repetitions) ..." >&2
    "$build/bench/reelwit_bench" --benchmark_filter='BM_RedrawBoard/slotOnly:0|BM_SpinFrame' \
        --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_format=csv \
        2>/dev/null >"$tmp/gb.csv"
    # name,iterations,real_time,cpu_time,time_unit,...
    redraw_us=$(awk -F, '/BM_RedrawBoard\/slotOnly:0_median/ {print $3}' "$tmp/gb.csv")
    frame_us=$(awk -F, '/BM_SpinFrame_median/ {print $3}' "$tmp/gb.csv")
fi

# spin_bench prints: speed name, delay, spin ms, ideal ms, shortest gap, cpu %.
# Each spin's length is kept as "delay ms ideal-ms".
spin_lengths() { awk 'NR > 1 {print $(NF-4), $(NF-3), $(NF-2)}'; }
echo "one spin at each speed (5 runs) ..." >&2
for _ in 1 2 3 4 5; do
    "$build/bench/spin_bench" >"$tmp/spin_run"
    awk '$1 == "Fast" {print $NF}' "$tmp/spin_run" >>"$tmp/spin"
    spin_lengths <"$tmp/spin_run" >>"$tmp/length_idle"
done
spin_cpu=$(median <"$tmp/spin")

echo "one spin at each speed while two processes keep both cores busy (3 runs) ..." >&2
for _ in 1 2; do
    (while :; do :; done) &
    busy_pids+=($!)
done
for _ in 1 2 3; do
    "$build/bench/spin_bench" | spin_lengths >>"$tmp/length_busy"
done
kill "${busy_pids[@]}"
wait "${busy_pids[@]}" 2>/dev/null || true
busy_pids=()
# The median length at one delay, as a signed percentage off its ideal.
off_ideal() { awk -v d="$1" '$1 == d {print 100 * ($2 - $3) / $3}' "$2" | median; }
ideal_ms() { awk -v d="$1" '$1 == d {print $3; exit}' "$tmp/length_idle"; }
echo "load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

# A row of the table: figure, game, bare window, how they compare, the limit, met or not.
row() { printf '| %-44s | %12s | %12s | %9s | %9s | %-6s |\n' "$@"; }
ratio() { awk -v g="$1" -v b="$2" 'BEGIN { if (b + 0 == 0) print "-"; else printf "%.2fx", g / b }'; }
at_most() { awk -v v="$1" -v g="$2" 'BEGIN { if (v == "n/a" || v == "-") print "-"; else print (v + 0 <= g + 0 ? "met" : "MISSED") }'; }
within() { awk -v v="$1" -v g="$2" 'BEGIN { print (v < g && -v < g ? "met" : "MISSED") }'; }

wall_g=$(column 1 "$tmp/start_game") wall_b=$(column 1 "$tmp/start_bare")
cpu_g=$(column 2 "$tmp/start_game") cpu_b=$(column 2 "$tmp/start_bare")
libs_g=$(column 3 "$tmp/start_game") libs_b=$(column 3 "$tmp/start_bare")
libs_spin=$(median <"$tmp/libs_spin")
rss_g=$(median <"$tmp/rss_game") rss_b=$(median <"$tmp/rss_bare")
peak_g=$(median <"$tmp/peak_game") peak_b=$(median <"$tmp/peak_bare")
idle=$(median <"$tmp/idle") idle_bare=$(median <"$tmp/idle_bare") idle_tick=$(median <"$tmp/idle_tick") idle_off=$(median <"$tmp/idle_off") wakeups_off=$(median <"$tmp/wakeups_off")
wall_r=$(ratio "$wall_g" "$wall_b") cpu_r=$(ratio "$cpu_g" "$cpu_b") rss_r=$(ratio "$rss_g" "$rss_b")
peak_r=$(ratio "$peak_g" "$peak_b") idle_r=$(ratio "$idle" "$idle_bare")
libs_more=$((libs_g - libs_b))

echo
row "figure (median)" "game" "bare Qt" "compared" "limit" "status"
printf '|%s|%s|%s|%s|%s|%s|\n' "----------------------------------------------" "--------------" "--------------" \
    "-----------" "-----------" "--------"
row "start to first paint, wall ($starts starts)" "$wall_g ms" "$wall_b ms" "$wall_r" "1.25x" "$(at_most "${wall_r%x}" 1.25)"
row "start to first paint, processor" "$cpu_g ms" "$cpu_b ms" "$cpu_r" "1.25x" "$(at_most "${cpu_r%x}" 1.25)"
if [ "$callgrind_game" != n/a ]; then
    cg_r=$(ratio "$callgrind_game" "$callgrind_bare")
    row "start to first paint, instructions (callgrind)" "$(awk -v v="$callgrind_game" 'BEGIN{printf "%.0f M", v/1e6}')" \
        "$(awk -v v="$callgrind_bare" 'BEGIN{printf "%.0f M", v/1e6}')" "$cg_r" "-" "-"
fi
row "shared libraries loaded at first paint" "$libs_g" "$libs_b" "+$libs_more" "+12" "$(at_most "$libs_more" 12)"
row "shared libraries after a spin with sound" "$libs_spin" "-" "-" "-" "-"
row "resident memory after start-up and one spin" "$(printf '%.1f MB' "$rss_g")" "$(printf '%.1f MB' "$rss_b")" \
    "$rss_r" "1.2x" "$(at_most "${rss_r%x}" 1.2)"
row "peak resident memory, the same run" "$(printf '%.1f MB' "$peak_g")" "$(printf '%.1f MB' "$peak_b")" \
    "$peak_r" "-" "-"
row "processor idle, banner scrolling (5 s)" "$idle %" "$idle_bare %" "$idle_r" "0.3 %" "$(at_most "$idle" 0.3)"
row "processor idle, an 80 ms timer drawing nothing" "-" "$idle_tick %" "-" "-" "-"
row "wake-ups idle, banner off (5 s)" "$wakeups_off" "-" "-" "0" "$(at_most "$wakeups_off" 0)"
row "processor idle, banner off (5 s)" "$idle_off %" "-" "-" "-" "-"
row "processor over one spin at Fast (one core)" "$spin_cpu %" "-" "-" "1 %" "$(at_most "$spin_cpu" 1)"
row "RedrawBoard (whole board)" "$redraw_us us" "-" "-" "-" "-"
row "spin frame (3 wheels, pay line, paint)" "$frame_us us" "-" "-" "-" "-"
for delay in 10 25 40 60; do
    idle_len=$(off_ideal "$delay" "$tmp/length_idle")
    busy_len=$(off_ideal "$delay" "$tmp/length_busy")
    # The ideal is 102 frames (8 lever steps, 94 wheel frames) of delay + 1 ms.
    label="spin at $delay ms vs ideal $(ideal_ms "$delay") ms"
    row "$label, idle" "$(printf '%+.2f %%' "$idle_len")" "-" "-" "3 %" "$(within "$idle_len" 3)"
    row "$label, cores busy" "$(printf '%+.2f %%' "$busy_len")" "-" "-" "-" "-"
done
