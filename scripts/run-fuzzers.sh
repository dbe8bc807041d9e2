#!/usr/bin/env bash
# Runs every fuzz target in BUILD/tests/fuzz for a bounded time each.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
shopt -s nullglob
targets=("$build"/tests/fuzz/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets built"; exit 0; }
passed=0
for t in "${targets[@]}"; do
    [ -x "$t" ] || continue
    name=$(basename "$t")
    corpus="tests/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "fuzz: $name for ${seconds}s"
    "$t" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$work" >"$work.log" 2>&1 || {
        tail -n 60 "$work.log"; echo "fuzz: $name FAILED"; exit 1; }
    passed=$((passed + 1))
    rm -rf "$work" "$work.log"
done
echo "fuzz: $passed passed, 0 failed"
