#!/usr/bin/env bash
# The CPU the game takes while it plays at its pace of 200 passes a
# second in an X window (Xvfb), on displays that give it a 1x window (a
# 320x240 screen, where the game draws on SDL's surface itself; a 640x480
# one, where the picture goes through the presenter's canvas), a 3x one
# (1920x1080) and a 6x one (3840x2160). Prints the share of one core over
# SECONDS of play, after a second to settle; the X server's own work is
# not counted.
#   bench/window_cpu.sh <folder with the game and its files> [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

measure() {
  local seconds=$1 game window before after
  SDL_AUDIODRIVER=dummy ./vantrelle &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantrelle$' | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 1
  before=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$game/stat")
  xdotool windowfocus --sync "$window" key Escape
  wait "$game"
  awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v w="$WIDTH" -v h="$HEIGHT" \
    'BEGIN { printf "%dx%d window: %.1f %% of a core\n", w, h, 100 * used / hz / s }'
}

if [ "${1:-}" = --measure ]; then
  measure "$2"
  exit
fi
cd "$1"
seconds=${2:-10}
for screen in 320x240x24 640x480x24 1920x1080x24 3840x2160x24; do
  printf '%s screen, ' "${screen%x*}"
  "$here/../scripts/with-xvfb" "$screen" "$here/window_cpu.sh" --measure "$seconds"
done
