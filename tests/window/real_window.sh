#!/usr/bin/env bash
# The game in a real X window (under Xvfb), played with real key presses:
# the window is 320x240 and titled "Vantrelle", Right moves the hand, Space
# throws a bulb, Escape ends the game with status 0.
#   real_window.sh <folder with the game and its files> <folder for screenshots>
set -euo pipefail
data=$1
shots=$2
mkdir -p "$shots"

if [ -z "${VANTRELLE_IN_XVFB:-}" ]; then
  export VANTRELLE_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 640x480x24" "$0" "$@"
fi

fail() { echo "FAIL: $*"; exit 1; }

# Grabs the window into a PNG; then the part of it at x,y of size w x h.
shot() { import -window "$window" "$shots/$1.png"; }
region() { convert "$shots/$1.png" -crop "$2" +repage "$shots/$1-part.png"; }
differs() {
  region "$1" "$3"; region "$2" "$3"
  local changed
  changed=$(compare -metric AE "$shots/$1-part.png" "$shots/$2-part.png" null: 2>&1 || true)
  [ "${changed%% *}" != "0" ]
}

cd "$data"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ./vantrelle &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Vantrelle$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "no window titled Vantrelle"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 320 ] && [ "$HEIGHT" = 240 ] || fail "window is ${WIDTH}x${HEIGHT}, not 320x240"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.5

# The strip along the bottom right of the power meter holds only the hand
# and its bulb: it changes when the hand moves.
shot start
xdotool keydown --window "$window" Right; sleep 0.4; xdotool keyup --window "$window" Right
sleep 0.2
shot moved
differs start moved 300x25+20+215 || fail "Right did not move the hand"

# Above the hand the thrown bulb rises.
xdotool keydown --window "$window" space; sleep 0.05; xdotool keyup --window "$window" space
sleep 0.25
shot thrown
differs moved thrown 300x150+20+60 || fail "Space threw nothing"

xdotool key --window "$window" Escape
for _ in $(seq 50); do
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
set +e
wait $game
status=$?
set -e
trap - EXIT
[ $status -eq 0 ] || fail "Escape ended the game with status $status"
echo "real window: 320x240, hand moved, bulb thrown, Escape gave status 0"
