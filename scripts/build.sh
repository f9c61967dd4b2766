#!/usr/bin/env bash
# Configures and builds one preset incrementally: scripts/build.sh [release|debug|asan] [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"; shift || true
# Configuring again is quick and keeps the warnings-as-errors switch as asked.
cmake --preset "$preset" -DQV_WERROR="${QV_WERROR:-OFF}" >/dev/null
jobs="${QV_JOBS:-$(nproc)}"
if [ $# -gt 0 ]; then
  cmake --build "build/$preset" -j "$jobs" --target "$@"
else
  cmake --build "build/$preset" -j "$jobs"
fi
