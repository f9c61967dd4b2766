#!/usr/bin/env bash
# Runs one end-to-end script headless: run_script.sh QUORVEX SCRIPT
# Options come from a "# args:" line, the expected exit status from "# status:" (default 0), and
# "# want:" lines are output lines that must appear.
set -u
quorvex="$1"; script="$2"
args=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
want=$(sed -n 's/^# status: *//p' "$script" | head -n 1)
want=${want:-0}
out=$(mktemp); err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# shellcheck disable=SC2086
timeout 60 "$quorvex" --headless $args --script "$script" >"$out" 2>"$err"
status=$?
if [ "$status" -ne "$want" ]; then
  echo "exit status $status, expected $want" >&2
  echo "--- stderr"; cat "$err"
  echo "--- stdout (last 60 lines)"; tail -n 60 "$out"
  exit 1
fi
# "# want: TEXT" lines name output lines (e.g. of `pixel`) that must appear on standard output.
while IFS= read -r want_line; do
  if ! grep -qxF -- "$want_line" "$out"; then
    echo "missing output line: $want_line" >&2
    tail -n 40 "$out"
    exit 1
  fi
done < <(sed -n 's/^# want: //p' "$script")
exit 0
