#!/usr/bin/env bash
# The game left alone at its pace in a window of an X server of its own
# (Xvfb, scripts/with-xvfb): the share of one core it takes over SECONDS,
# after a second to settle, and its passes and pictures a second, counted by
# the pass counter preloaded into it. The X server's own work is not counted.
#   bench/window_cpu.sh BUILD [SECONDS]
#     on classic SDL and on sdl12-compat (the same game, loaded with the
#     compat library, scripts/ci-sdl12-compat --library), on screens that
#     give it a 1x window (320x240, where the game draws on SDL's surface
#     itself; 640x480, where the picture goes through the presenter's
#     canvas), a 3x one (1920x1080) and a 6x one (3840x2160); SECONDS
#     default to 10
#   bench/window_cpu.sh --in-window BUILD SCREEN SECONDS LABEL [VARIABLE=VALUE...]
#     one figure on a WIDTHxHEIGHTxDEPTH screen, printed after LABEL, with
#     the variables set for the game (LD_LIBRARY_PATH to load another SDL)
# BUILD is a native build folder: the game and its files in BUILD/data, the
# counter in BUILD/bench.
set -euo pipefail
self=$(realpath "$0")
scripts=$(realpath "$(dirname "$0")/../scripts")

# CPU time (user + system, in clock ticks) a process has used so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Pictures and passes the counter preloaded into the game has seen.
counts() { od -An -t u8 -N16 "$1" 2>/dev/null || echo "0 0"; }

# Waits (up to 10 s) until the game has run a pass.
wait_for_passes() {
  local tries c
  for tries in $(seq 200); do
    c=$(counts "$1")
    [ "${c##* }" -gt 0 ] && return 0
    sleep 0.05
  done
  return 1
}

# Inside the X server: measure BUILD SECONDS LABEL [VARIABLE=VALUE...]
measure() {
  local build=$1 seconds=$2 label=$3
  shift 3
  local work game
  work=$(mktemp -d)
  (cd "$build/data" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    LD_PRELOAD="$build/bench/libpass_counter.so" VANTRELLE_PASS_COUNTS="$work/counts" \
    "$@" ./vantrelle >"$work/game.log" 2>&1) &
  game=$!
  if ! wait_for_passes "$work/counts"; then
    echo "$label: the game did not start: $(head -c 300 "$work/game.log")"
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    rm -rf "$work"
    return
  fi
  sleep 1
  local start_cpu start_counts start_time end_cpu end_counts end_time
  start_cpu=$(cpu_ticks "$game"); start_counts=$(counts "$work/counts"); start_time=$(date +%s.%N)
  sleep "$seconds"
  end_cpu=$(cpu_ticks "$game"); end_counts=$(counts "$work/counts"); end_time=$(date +%s.%N)
  kill "$game"
  wait "$game" 2>/dev/null || true
  rm -rf "$work"
  awk -v label="$label" -v tick="$(getconf CLK_TCK)" -v cpu="$((end_cpu - start_cpu))" \
      -v start="$start_time" -v end="$end_time" -v counts="$start_counts $end_counts" 'BEGIN {
    seconds = end - start
    split(counts, c, " ")
    passes = c[4] - c[2]
    printf "%s: %.1f %% of a core, %.1f passes/s, %.1f pictures/s, %.3f ms of CPU a pass\n",
      label, 100 * cpu / tick / seconds, passes / seconds, (c[3] - c[1]) / seconds,
      (passes > 0 ? 1000 * cpu / tick / passes : 0)
  }'
}

# in_window BUILD SCREEN SECONDS LABEL [VARIABLE=VALUE...]
in_window() {
  local build=$1 screen=$2
  shift 2
  "$scripts/with-xvfb" "$screen" "$self" --measure "$(realpath "$build")" "$@"
}

case ${1:-} in
  --measure) shift; measure "$@" ;;
  --in-window) shift; in_window "$@" ;;
  *)
    build=${1:?usage: $0 BUILD [SECONDS]}
    compat=$("$scripts/ci-sdl12-compat" --library)
    for sdl in "classic SDL" "sdl12-compat"; do
      library=()
      [ "$sdl" = "sdl12-compat" ] && library=(LD_LIBRARY_PATH="$compat")
      for screen in 320x240x24:1x 640x480x24:1x 1920x1080x24:3x 3840x2160x24:6x; do
        in_window "$build" "${screen%:*}" "${2:-10}" "$sdl, ${screen##*:} window, ${screen%x*:*} screen" "${library[@]}"
      done
    done
    ;;
esac
