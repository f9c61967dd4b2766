#!/usr/bin/env bash
# Builds and runs the benchmarks: ./bench.sh [benchmark filter regex]
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh release
for b in build/release/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_filter="${1:-.}"
done
