#!/usr/bin/env bash
# Runs every benchmark program in BUILD/bench.
set -euo pipefail
build=${1:-build}
shopt -s nullglob
for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    "$b" --benchmark_counters_tabular=true
done
