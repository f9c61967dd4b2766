#!/usr/bin/env bash
# Golden pictures of one end-to-end script: golden.sh check|write QUORVEX SCRIPT GOLDEN_DIR
# The script runs headless with a screenshot after every command (the last one is --screenshot at the
# end). A picture equal to the one before it is dropped, so GOLDEN_DIR/NAME/ holds LINE.png for each
# command after which the screen changed (LINE is the command's line number in the script).
# "check" compares that set byte for byte with the stored one; "write" replaces the stored one.
set -u
mode="$1"; quorvex="$2"; script="$3"; golden="$4"
name=$(basename "$script" .script)
stored="$golden/$name"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

args=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
want=$(sed -n 's/^# status: *//p' "$script" | head -n 1)
want=${want:-0}
# The device clock is fixed so that nothing in the pictures depends on the day of the run (the month
# calendar shows today's date). A binary without --now runs on the host's clock, which gives the stored
# pictures only on their day; on any other day the check is skipped.
day=2027-01-01
if "$quorvex" --help 2>&1 | grep -q -- --now; then
  case " $args " in *" --now "*) ;; *) args="$args --now ${day}T12:00" ;; esac
elif [ "$mode" = check ] && [ "$(date +%F)" != "$day" ]; then
  echo "skipped: quorvex has no --now and the pictures hold the date $day" >&2
  exit 77
fi

# The derived script: each command followed by a screenshot named after its line number, except the
# last command, whose picture the end-of-script screenshot takes (it may end the program).
lines=()
n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  trimmed="${line#"${line%%[![:space:]]*}"}"
  [ -z "$trimmed" ] || [ "${trimmed:0:1}" = "#" ] && continue
  lines+=("$n")
done < "$script"
if [ ${#lines[@]} -eq 0 ]; then
  echo "$script has no commands" >&2
  exit 1
fi
last=${lines[${#lines[@]}-1]}
n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  printf '%s\n' "$line"
  for l in "${lines[@]}"; do
    if [ "$l" = "$n" ] && [ "$n" != "$last" ]; then
      printf 'screenshot %s\n' "$work/all/$n.png"
    fi
  done
done < "$script" > "$work/script"
mkdir -p "$work/all" "$work/kept"

# shellcheck disable=SC2086
timeout 120 "$quorvex" --headless $args --script "$work/script" --screenshot "$work/all/$last.png" \
  >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne "$want" ]; then
  echo "exit status $status, expected $want" >&2
  cat "$work/err" >&2
  exit 1
fi

previous=""
for l in "${lines[@]}"; do
  shot="$work/all/$l.png"
  if [ ! -f "$shot" ]; then
    echo "no screenshot after line $l" >&2
    exit 1
  fi
  if [ -z "$previous" ] || ! cmp -s "$shot" "$previous"; then
    cp "$shot" "$work/kept/$l.png"
  fi
  previous="$shot"
done

if [ "$mode" = write ]; then
  rm -rf "$stored"
  mkdir -p "$stored"
  cp "$work/kept/"*.png "$stored/"
  exit 0
fi

fail=0
for shot in "$work/kept/"*.png; do
  f=$(basename "$shot")
  if [ ! -f "$stored/$f" ]; then
    echo "$name: the screen changed after line ${f%.png}, but no golden picture is stored for it" >&2
    fail=1
  elif ! cmp -s "$shot" "$stored/$f"; then
    echo "$name: the screen after line ${f%.png} differs from $stored/$f" >&2
    fail=1
  fi
done
for shot in "$stored/"*.png; do
  [ -f "$shot" ] || continue
  f=$(basename "$shot")
  if [ ! -f "$work/kept/$f" ]; then
    echo "$name: golden picture $f is stored, but the screen did not change after line ${f%.png}" >&2
    fail=1
  fi
done
if [ "$fail" -ne 0 ]; then
  keep="${QV_GOLDEN_FAILED:-}"
  if [ -n "$keep" ]; then
    mkdir -p "$keep/$name"
    cp "$work/kept/"*.png "$keep/$name/"
    echo "the pictures of this run are in $keep/$name" >&2
  fi
  echo "if the change is meant, regenerate them with scripts/golden.sh" >&2
fi
exit "$fail"
