#!/usr/bin/env bash
# The game in a real X window, played with real key presses: the window is
# 320x240 and titled "Vantrelle", Right moves the hand, Space throws a
# bulb, Escape ends the game with status 0. Needs an X server of its own
# (scripts/with-xvfb).
#   real_window.sh <folder with the game and its files> <folder for screenshots>
set -euo pipefail
data=$1
shots=$2
mkdir -p "$shots"
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X server (run me through scripts/with-xvfb)"; exit 1; }

fail() { echo "FAIL: $*"; exit 1; }

# Retries a check every 0.1 s, for at most 30 s: for the window to appear
# and for the game to draw what a key press did, however busy the machine.
eventually() {
  local tries
  for tries in $(seq 300); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Grabs the window into a PNG; then the part of it at x,y of size w x h.
shot() { import -window "$window" "$shots/$1.png"; }
region() { convert "$shots/$1.png" -crop "$2" +repage "$shots/$1-part.png"; }
differs() {
  region "$1" "$3"; region "$2" "$3"
  local changed
  changed=$(compare -metric AE "$shots/$1-part.png" "$shots/$2-part.png" null: 2>&1 || true)
  [ "${changed%% *}" != "0" ]
}
# A new shot that differs from an earlier one in a region.
shot_differs() { shot "$1" && differs "$2" "$1" "$3"; }
# Before its first picture the window is one colour.
drawn() { shot "$1" && [ "$(convert "$shots/$1.png" -format %k info:)" -gt 1 ]; }
found_window() { window=$(xdotool search --name '^Vantrelle$' 2>/dev/null | head -1) && [ -n "$window" ]; }
# The game has ended: a zombie until waited for, gone once bash has reaped it.
ended() {
  local state
  state=$(sed 's/.*) //' "/proc/$game/stat" 2>/dev/null | cut -c1)
  [ -z "$state" ] || [ "$state" = Z ]
}

cd "$data"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ./vantrelle &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

window=""
eventually found_window || fail "no window titled Vantrelle"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 320 ] && [ "$HEIGHT" = 240 ] || fail "window is ${WIDTH}x${HEIGHT}, not 320x240"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
eventually drawn start || fail "the game never drew its window"

# The strip along the bottom right of the power meter holds only the hand
# and its bulb: it changes when the hand moves.
xdotool keydown --window "$window" Right
eventually shot_differs moved start 300x25+20+215 || fail "Right did not move the hand"
xdotool keyup --window "$window" Right

# Above the hand the thrown bulb rises.
xdotool keydown --window "$window" space; xdotool keyup --window "$window" space
eventually shot_differs thrown moved 300x150+20+60 || fail "Space threw nothing"

# The press alone: the game closes its window as soon as it takes it, so a
# release sent after it could find no window.
xdotool keydown --window "$window" Escape
eventually ended || fail "Escape did not end the game"
set +e
wait $game
status=$?
set -e
trap - EXIT
[ $status -eq 0 ] || fail "Escape ended the game with status $status"
echo "real window: 320x240, hand moved, bulb thrown, Escape gave status 0"
