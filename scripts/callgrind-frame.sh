#!/usr/bin/env bash
# Instructions per frame of BM_Frame/sprites:2000 (the engine's frame) and BM_RawGeometry/sprites:2000
# (the hand-written baseline), counted by callgrind, and their ratio (goal: at most 2.5).
# Repeatable where wall time on a shared machine is not.
# Usage: scripts/callgrind-frame.sh [BUILD]; needs valgrind and a build with benchmarks.
set -euo pipefail
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() { # benchmark, function to collect, which frames line to read
    valgrind --tool=callgrind --callgrind-out-file="$out/$1.cg" --toggle-collect="$2" \
        "$build"/bench/bench_Frame --benchmark_filter="^$1/sprites:2000\$" --benchmark_min_time=0.05 \
        >"$out/$1.txt" 2>/dev/null
    local total frames
    total=$(awk '/^totals:/ {print $2}' "$out/$1.cg")
    frames=$(sed -n "s/.*frames run: .*$3 \([0-9]*\).*/\1/p" "$out/$1.txt")
    awk -v t="$total" -v n="$frames" 'BEGIN {printf "%.0f\n", t / n}'
}
engine=$(count BM_Frame '*engineFrame*' engine)
raw=$(count BM_RawGeometry '*RawSprites::frame*' raw)
awk -v e="$engine" -v r="$raw" 'BEGIN {
    printf "BM_Frame/sprites:2000: %.0f instructions a frame; BM_RawGeometry/sprites:2000: %.0f; %.2fx (goal: at most 2.50x)\n",
        e, r, e / r }'
