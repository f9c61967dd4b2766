#!/usr/bin/env bash
# Builds and runs every benchmark, then prints each target as a ratio of figures of this run:
#   ./bench.sh [benchmark filter regex]
# Results (Google Benchmark JSON, one file per program) go to BUILD/bench/results/, BUILD being
# build/release or the configured Release build directory named by QV_BENCH_BUILD_DIR.
# Exit status 1 when a target is missed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
filter="${1:-.}"
targets=(benchmarks)
[ -f app/main.cpp ] && targets+=(quorvex)
if [ -n "${QV_BENCH_BUILD_DIR:-}" ]; then
  build=$QV_BENCH_BUILD_DIR
  cmake --build "$build" -j "${QV_JOBS:-$(nproc)}" --target "${targets[@]}"
else
  build=build/release
  scripts/build.sh release "${targets[@]}"
fi
bin=$build/bench
out=$bin/results
rm -rf "$out"
mkdir -p "$out"

run() {  # run NAME PROGRAM [ARGS...]
  local name=$1 prog=$2
  shift 2
  [ -x "$bin/$prog" ] || { echo "bench.sh: $prog was not built" >&2; return 0; }
  echo "== $name: $prog $*"
  "$bin/$prog" "$@" --benchmark_filter="$filter" --benchmark_out="$out/$name.json" --benchmark_out_format=json
}

run gdi bench_gdi
run controls bench_controls
run editors bench_editors
run format bench_format
run items bench_items
run forms bench_forms
run form96 bench_form --dpi=96
run form192 bench_form --dpi=192
run scroll96 bench_scroll --dpi=96
run scroll192 bench_scroll --dpi=192

if [ -x "$build/app/quorvex" ]; then
  echo "== process: quorvex --headless --script <empty|form>, and in the desktop window under Xvfb"
  python3 bench/process_figures.py "$build/app/quorvex" 20 | tee "$out/process96.json"
  python3 bench/process_figures.py "$build/app/quorvex" 20 --dpi 192 | tee "$out/process192.json"
  python3 bench/process_figures.py "$build/app/quorvex" 3 --lines 1000000 | tee "$out/stream1M.json"
fi

if command -v valgrind >/dev/null && [ -x "$bin/bench_form" ] && [ "$filter" = . ]; then
  echo "== instructions: callgrind, bench_form --dpi=96 --frames=200, PaintFrames only"
  collected=$(valgrind --tool=callgrind --callgrind-out-file="$out/paint96.callgrind" --toggle-collect='*PaintFrames*' \
                "$bin/bench_form" --dpi=96 --frames=200 2>&1 | sed -n 's/.*Collected : *\([0-9]*\).*/\1/p')
  echo "$((collected / 200)) instructions per frame" | tee "$out/paint_instructions96.txt"
fi

echo "== targets"
python3 bench/summary.py "$out"
