#!/usr/bin/env bash
# Makes the README's screenshots under docs/ with the automation script: scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release quorvex >/dev/null
q=build/release/app/quorvex
shot() {  # shot NAME OPTIONS... < script
  "$q" --headless "${@:2}" --script - --screenshot "docs/$1.png" >/dev/null
}
shot screenshot-form <<'S'
tapon Menu
tapon "Show Form"
tapcell 1 1
type "Smith"
tapcell 9 1
tapon Oranges
tapcell 4 1
S
shot screenshot-keypad <<'S'
tapon Menu
tapon "Show Form"
tapcell 8 1
tapon 1
tapon 2
tapon +
tapon 3
tapon 0
S
shot screenshot-datepicker --now 2005-04-01T09:30 <<'S'
tapon Menu
tapon "Show Form"
tapcell 3 1
tap 221 88
S
shot screenshot-de-192 --locale de-DE --dpi 192 <<'S'
tapon Menu
tapon "Show Form"
tapcell 2 1
type "Anna"
tapcell 7 1
type "1234,5"
tapon OK
tapcell 4 1
S
# The input panel's three pages while "Last name:" is typed.
shot panel-letters <<'S'
tapon Menu
tapon "Show Form"
tapcell 1 1
tapon Shift
tapon O
S
shot panel-symbols <<'S'
tapon Menu
tapon "Show Form"
tapcell 1 1
tapon Shift
tapon O
tapon 123
S
shot panel-accents <<'S'
tapon Menu
tapon "Show Form"
tapcell 1 1
type "O'Neil-M"
tapon áü
S
echo "screenshots written to docs/"
