#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while on a copy of its seed corpus.
#   fuzz/run.sh [SECONDS] [TARGET...]      (default 20 s each, every target)
# Environment: QV_FUZZ_BUILD build directory (default build/fuzz), QV_JOBS build jobs and targets run
# side by side (default: the number of cores), QV_FUZZ_LOCALE locale of the run (default en-US).
# A finding stops the run with status 1 and names the input file that reproduces it:
#   build/fuzz/fuzz_<target> <file>     (add such a file to fuzz/corpus/<target>/ once fixed)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"; shift || true
all=(date_picture number_text number_format dialog_template script calculator forms)
targets=("$@"); [ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
build="${QV_FUZZ_BUILD:-build/fuzz}"
jobs="${QV_JOBS:-$(nproc)}"

QV_DEPS_FUZZ=1 QV_DEPS_DESKTOP_TEST=0 scripts/deps.sh
if [ ! -f "$build/build.ninja" ]; then
  cmake -S fuzz -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

# One target: the seeds are replayed first (a regression case that fails stops here), then new
# inputs are tried for the time given; new coverage goes to a scratch corpus, never into the repo.
run_one() {
  local t="$1" work="$build/work/$1"
  rm -rf "$work"; mkdir -p "$work/corpus" "$work/artifacts"
  cp fuzz/corpus/"$t"/* "$work/corpus/"
  if "$build/fuzz_$t" "$work/corpus" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" >"$work/log" 2>&1; then
    local execs
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
    echo "fuzz $t: ${execs:-?} executions in ${seconds} s, no finding"
  else
    echo "fuzz $t: FINDING (log $work/log)"
    grep -E "ERROR|check failed|runtime error|Test unit written" "$work/log" | head -5
    return 1
  fi
}

status=0
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"
