#!/usr/bin/env bash
# Desktop smoke test: the real SDL window under a virtual X server, clicked with xdotool through
# Menu, Show Form, a check row, the form's OK, then F2 (the right soft key's button) and Exit. Exit
# status 77 (skipped) without Xvfb.
set -u
quorvex="$1"
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  echo "desktop smoke test skipped: Xvfb and xdotool are not installed (scripts/deps.sh installs them)"
  exit 77
fi

work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of our own, so parallel runs do not meet.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 800x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  DISPLAY="$display" xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
if ! DISPLAY="$display" xdotool getmouselocation >/dev/null 2>&1; then
  echo "desktop smoke test skipped: Xvfb could not be started"
  exit 77
fi

export DISPLAY="$display" XDG_RUNTIME_DIR="$work"
# Under the sanitizers, the X, D-Bus and GL libraries that SDL loads keep allocations until exit;
# leaks of our own code are checked by the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$quorvex" --zoom 2 --screenshot "$work/end.png" >"$work/out.log" 2>&1 &
app=$!

win=""
for _ in $(seq 100); do
  win=$(xdotool search --name '^Quorvex$' 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the Quorvex window did not appear"; cat "$work/out.log"; exit 1; }
sleep 0.5

# Clicks in device pixels (240 x 320 at 96 DPI), shown at zoom 2.
click() {
  xdotool mousemove --window "$win" $(( $1 * 2 )) $(( $2 * 2 )) click 1
  sleep 0.7
}
shot() { command -v import >/dev/null 2>&1 && import -window "$win" "$work/$1.png" 2>/dev/null; }

click 210 307   # the "Menu" soft key
click 190 256   # "Show Form"
shot form
click 100 106   # the check row's box
click 226 13    # the title bar's OK ends the form
xdotool key F2  # the button under the right soft key: "Menu"
sleep 0.7
click 190 283   # "Exit"

for _ in $(seq 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "Quorvex did not end after Exit"
  exit 1
fi
wait "$app"
status=$?
app=""
if [ "$status" -ne 0 ]; then
  echo "Quorvex exited with status $status"
  cat "$work/out.log"
  exit 1
fi
if [ -f "$work/form.png" ] && [ -n "${QV_SMOKE_KEEP:-}" ]; then cp "$work/form.png" "$QV_SMOKE_KEEP"; fi
echo "desktop smoke test passed"
