#!/usr/bin/env bash
# --now fixes the device's date: the month calendar's "Today" comes from the option, and its screenshot
# is the same byte for byte on two runs whose host dates lie a day or two apart (two time zones 26 hours
# apart stand in for two days). Headless, time then runs on the virtual clock: a wait past midnight
# moves "Today" to the next day.
set -u
quorvex="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

calendar='tapon Menu
tapon "Show Form"
tapcell 3 1
tap 221 88
dump'
run() {  # run TZ NAME OPTIONS... : the calendar script, its dump in NAME.txt, its screen in NAME.png
  local tz="$1" name="$2"
  shift 2
  printf '%s\n' "$calendar" | TZ="$tz" timeout 60 "$quorvex" --headless "$@" --script - \
    --screenshot "$work/$name.png" >"$work/$name.txt" || fail "run $name failed"
}

run 'EAST-14' east --now 2005-04-01T09:30
run 'WEST+12' west --now 2005-04-01T09:30
grep -q 'today=2005-04-01' "$work/east.txt" || fail "the calendar's today is not 2005-04-01: $(grep monthcal "$work/east.txt")"
cmp -s "$work/east.png" "$work/west.png" || fail "the screenshots of the two runs differ"

# Without the option the two runs show their hosts' dates, which differ.
run 'EAST-14' east-host
run 'WEST+12' west-host
a=$(grep -o 'today=[0-9-]*' "$work/east-host.txt"); b=$(grep -o 'today=[0-9-]*' "$work/west-host.txt")
[ -n "$a" ] && [ "$a" != "$b" ] || fail "the host dates of the two zones should differ: $a $b"

# The clock runs on from the time given: 31 seconds before midnight, a wait of a minute is the next day.
printf 'wait 60000\n%s\n' "$calendar" | timeout 60 "$quorvex" --headless --now 2005-04-01T23:59:29 --script - \
  >"$work/midnight.txt" || fail "the midnight run failed"
grep -q 'today=2005-04-02' "$work/midnight.txt" || fail "after midnight: $(grep monthcal "$work/midnight.txt")"
exit 0
