#!/usr/bin/env bash
# Installs what is missing, builds incrementally and starts Quorvex: ./run.sh [quorvex options]
set -euo pipefail
cd "$(dirname "$0")"
QV_DEPS_DESKTOP_TEST=0 scripts/deps.sh
scripts/build.sh release quorvex >/dev/null
exec build/release/app/quorvex "$@"
