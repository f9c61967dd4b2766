#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: ./test.sh [--asan]
set -euo pipefail
cd "$(dirname "$0")"
preset=release
for a in "$@"; do
  case "$a" in
    --asan) preset=asan ;;
    *) echo "test.sh: unknown option $a (use --asan)" >&2; exit 2 ;;
  esac
done
scripts/deps.sh
scripts/build.sh "$preset"
if [ "$preset" = asan ]; then
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
fi
ctest --test-dir "build/$preset" --output-on-failure -j "${QV_JOBS:-$(nproc)}"
