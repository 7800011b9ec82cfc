#!/usr/bin/env bash
# Runs every benchmark and prints one table of medians against the goals.
#   bench/run.sh BUILD_DIR
set -eu
build=${1:-build}
here=$(dirname "$0")
tmp=$(mktemp -d)
busy_pids=()
trap '[ ${#busy_pids[@]} -eq 0 ] || kill "${busy_pids[@]}" 2>/dev/null; rm -rf "$tmp"' EXIT

median() { sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

echo "start-up (10 runs) ..." >&2
startup_line=$("$here/startup.sh" "$build")
startup_ms=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$startup_line")
if ls "$build"/game/*.[Rr][Ww][Qq] >/dev/null 2>&1; then startup_note=""; else startup_note=" (<empty>)"; fi
# The rest needs no display.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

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

echo "the real game idle for 5 s, one spin (3 runs) ..." >&2
for _ in 1 2 3; do
    "$build/bench/idle_bench" "$build/game" 5 >"$tmp/idle_run"
    awk '$1 == "idle_cpu_percent" {print $2}' "$tmp/idle_run" >>"$tmp/idle"
    awk '$1 == "max_rss_kb" {print $2 / 1024}' "$tmp/idle_run" >>"$tmp/rss"
done
idle_cpu=$(median <"$tmp/idle")
rss_mb=$(median <"$tmp/rss")

verdict() { awk -v v="$1" -v g="$2" 'BEGIN { if (v == "n/a") print "-"; else print (v + 0 < g + 0 ? "met" : "MISSED") }'; }
within() { awk -v v="$1" -v g="$2" 'BEGIN { print (v < g && -v < g ? "met" : "MISSED") }'; }
printf '\n| %-44s | %12s | %9s | %-6s |\n' "measure (median)" "result" "goal" "status"
printf '|%s|%s|%s|%s|\n' "----------------------------------------------" "--------------" "-----------" "--------"
printf '| %-44s | %9s ms | %6s ms | %-6s |\n' "start to first painted board$startup_note" "$startup_ms" "< 300" "$(verdict "$startup_ms" 300)"
printf '| %-44s | %9s us | %6s us | %-6s |\n' "RedrawBoard (whole board)" "$redraw_us" "< 1000" "$(verdict "$redraw_us" 1000)"
printf '| %-44s | %9s us | %6s us | %-6s |\n' "spin frame (3 wheels, pay line, paint)" "$frame_us" "< 100" "$(verdict "$frame_us" 100)"
printf '| %-44s | %9s %% | %6s %% | %-6s |\n' "processor over one spin at Fast (one core)" "$spin_cpu" "< 5" "$(verdict "$spin_cpu" 5)"
printf '| %-44s | %9s %% | %6s %% | %-6s |\n' "processor idle, banner scrolling (5 s)" "$idle_cpu" "< 1" "$(verdict "$idle_cpu" 1)"
printf '| %-44s | %9.1f MB | %6s MB | %-6s |\n' "peak memory after start-up and one spin" "$rss_mb" "< 80" "$(verdict "$rss_mb" 80)"
for delay in 10 25 40 60; do
    idle=$(off_ideal "$delay" "$tmp/length_idle")
    busy=$(off_ideal "$delay" "$tmp/length_busy")
    # The ideal is 102 frames (8 lever steps, 94 wheel frames) of delay + 1 ms.
    label="spin at $delay ms vs ideal $(ideal_ms "$delay") ms"
    printf '| %-44s | %+10.2f %% | %6s %% | %-6s |\n' "$label, idle" "$idle" "< 3" "$(within "$idle" 3)"
    printf '| %-44s | %+10.2f %% | %9s | %-6s |\n' "$label, cores busy" "$busy" "-" "-"
done
