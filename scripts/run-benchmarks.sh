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
# The whole game: the scripted walk drawn every frame, with SDL's software renderer at 1024 x 768 and
# the GL renderer (Mesa on the CPU) at 2048 x 1536, one line per figure.
game="$build"/proj.linux/snuggle-paws-gala
if [ -x "$game" ]; then
    for run in "--renderer sdl --size 1024x768" "--renderer gl --size 2048x1536"; do
        # shellcheck disable=SC2086
        "$game" --headless --autoplay --figures $run | grep '^figures:'
    done
fi
