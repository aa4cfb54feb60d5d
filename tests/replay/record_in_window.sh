#!/bin/sh
# A game played in the window by a script (xdotool under Xvfb: the objective closed with a click,
# a walk, a turn of the view) and recorded with --record, then replayed headless: the replay must
# pass, which means the player stands where he stood, and the day and the cash are as they were.
#   record_in_window.sh TIPTOE WORKDIR      (run under xvfb-run; exit 77 when it cannot run here)
set -u
tiptoe=$1
work=$2
command -v xdotool >/dev/null 2>&1 || { echo "skipped: no xdotool (scripts/install-deps installs it)"; exit 77; }
[ -n "${DISPLAY:-}" ] || { echo "skipped: no display (run under xvfb-run)"; exit 77; }
mkdir -p "$work"
file="$work/recorded.scn"
rm -f "$file"

SDL_AUDIODRIVER=dummy "$tiptoe" --record "$file" --scene practice --save :memory: --seed 7 >"$work/window.log" 2>&1 &
pid=$!
win=
for _ in $(seq 1 100); do
  win=$(xdotool search --name '^Tiptoe$' 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the window did not open"; cat "$work/window.log"; kill "$pid"; exit 1; }
# "Let's go" on the objective, a few times over, since a slow build (the sanitizers) may not
# show it yet; once it has gone, a click there without a drag does nothing.
for _ in 1 2 3; do
  sleep 1
  xdotool mousemove --window "$win" 640 528 click 1
done
sleep 0.5
xdotool keydown w; sleep 1.2; xdotool keyup w
xdotool keydown d; sleep 0.4; xdotool keyup d
xdotool mousemove --window "$win" 1000 360 mousedown 1
xdotool mousemove --window "$win" 1080 340; sleep 0.2
xdotool mousemove --window "$win" 1150 320 mouseup 1
xdotool keydown w; sleep 0.6; xdotool keyup w
sleep 0.3
kill -TERM "$pid"                                           # as closing the window does
wait "$pid"
rc=$?
cat "$work/window.log"
[ "$rc" -eq 0 ] || { echo "the window ended with $rc"; exit 1; }
[ -s "$file" ] || { echo "nothing was recorded"; exit 1; }
for what in "^tap " "^stick " "^turn " "^expect position "; do
  grep -q "$what" "$file" || { echo "the recording has no line matching '$what'"; exit 1; }
done
"$tiptoe" --headless --scenario "$file" --save :memory:
