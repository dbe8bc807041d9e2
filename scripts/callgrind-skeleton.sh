#!/usr/bin/env bash
# Instructions per bone per frame of BM_SkeletonUpdate (state update, apply, world transform), counted
# by callgrind: repeatable where wall time on a shared machine is not.
# Usage: scripts/callgrind-skeleton.sh [BUILD] [FIXTURE-REGEX]; needs valgrind and a build with benchmarks.
set -euo pipefail
build=${1:-build}
filter=${2:-.*}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for name in $("$build"/bench/bench_Skeleton --benchmark_list_tests | grep -E "^BM_SkeletonUpdate/($filter)\$"); do
    fixture=${name#BM_SkeletonUpdate/}
    valgrind --tool=callgrind --callgrind-out-file="$out/$fixture.cg" --toggle-collect='*advanceFrame*' \
        "$build"/bench/bench_Skeleton --benchmark_filter="^$name\$" --benchmark_min_time=0.01 \
        --benchmark_format=json >"$out/$fixture.json" 2>/dev/null
    total=$(awk '/^totals:/ {print $2}' "$out/$fixture.cg")
    # Frames: the calls of the state update from advanceFrame, over every run of the benchmark.
    frames=$(awk '
        function id(s) { return substr(s, index(s, "(") + 1, index(s, ")") - index(s, "(") - 1) }
        /^c?fn=\(/ { split($0, parts, ") "); key = id($0); if (parts[2] != "") name[key] = parts[2] }
        /^fn=\(/ { inFrame = name[key] ~ /advanceFrame/ }
        /^cfn=\(/ { callee = name[key] }
        /^calls=/ && inFrame && callee ~ /AnimationState::update/ { sub("calls=", "", $1); n += $1 }
        END { print n + 0 }' "$out/$fixture.cg")
    bones=$(sed -n 's/.*"bones": \([0-9.e+]*\).*/\1/p' "$out/$fixture.json" | head -n 1)
    awk -v f="$fixture" -v t="$total" -v n="$frames" -v b="$bones" \
        'BEGIN {printf "%s: %.1f instructions per bone per frame (%d bones, %d frames)\n", f, t / n / b, b, n}'
done
