#!/usr/bin/env bash
# Runs a command with DISPLAY set to an X server of its own (Xvfb), for
# tests that drive a real window. The server does not reset when its last
# client leaves (a client that connects during a reset is refused), and the
# command starts only once the server answers. The server is stopped when
# the command ends; the command's exit status is this script's.
#   with_x_server.sh [--screen WIDTHxHEIGHTxDEPTH] command [argument...]
set -euo pipefail
screen=640x480x24
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--screen WIDTHxHEIGHTxDEPTH] command [argument...]" >&2; exit 2; }

scratch=$(mktemp -d)
server=""
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_server EXIT

# Xvfb picks a free display and writes its number to the pipe once it takes
# clients: reading the pipe waits for exactly that (or for Xvfb to fail).
mkfifo "$scratch/ready"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" 3>"$scratch/ready" >"$scratch/log" 2>&1 &
server=$!
display=""
read -r display <"$scratch/ready" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start:"
  cat "$scratch/log"
  exit 1
fi
export DISPLAY=:$display
xdotool getdisplaygeometry >/dev/null || { echo "the X server on $DISPLAY does not answer"; exit 1; }

status=0
"$@" || status=$?
exit "$status"
