#!/usr/bin/env bash
# Regenerates the golden pictures of the end-to-end scripts (tests/e2e/golden/): scripts/golden.sh [NAME...]
# Without names every script's pictures are written again. Run it only when a change is meant to alter
# pixels, and look at the pictures it changed (git status tests/e2e/golden) before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release quorvex >/dev/null
q=build/release/app/quorvex
if [ $# -gt 0 ]; then
  scripts=()
  for n in "$@"; do scripts+=("tests/e2e/scripts/$n.script"); done
else
  scripts=(tests/e2e/scripts/*.script)
fi
for s in "${scripts[@]}"; do
  tests/e2e/golden.sh write "$q" "$s" tests/e2e/golden
  echo "golden pictures of $(basename "$s" .script) regenerated: $(ls tests/e2e/golden/"$(basename "$s" .script)" | wc -l) files"
done
echo "golden pictures regenerated in tests/e2e/golden; check them with git status and a look before committing"
