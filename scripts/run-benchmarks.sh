#!/usr/bin/env bash
# Runs every benchmark program in BUILD/bench.
set -euo pipefail
build=${1:-build}
shopt -s nullglob
for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    "$b" --benchmark_counters_tabular=true
done
# The engine frame against its baseline by instruction count, where valgrind is installed.
if command -v valgrind >/dev/null; then
    "$(dirname "$0")"/callgrind-frame.sh "$build"
fi
