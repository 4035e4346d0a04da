#!/bin/sh
# Installs the build into a scratch prefix, moves the installed tree
# elsewhere (as an unpacked archive would be), and starts the game through
# its launcher from another working directory, on SDL's dummy drivers. The
# game must run until it is asked to quit (SIGTERM, which SDL turns into a
# quit request) and then end with status 0.
#   installed_launcher.sh <build folder>
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$scratch/unpacked"
root=$scratch/unpacked
for file in games/vantrelle lib/games/vantrelle/vantrelle lib/games/vantrelle/vantrelle-demo \
            share/games/vantrelle/jinglebells.ogg share/games/vantrelle/vera.dat \
            share/applications/vantrelle.desktop share/icons/hicolor/48x48/apps/vantrelle.png \
            share/man/man6/vantrelle.6.gz share/doc/vantrelle/copyright; do
  [ -e "$root/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ "$(ls "$root/share/games/vantrelle" | wc -l)" -eq 15 ] ||
  { echo "share/games/vantrelle holds:"; ls "$root/share/games/vantrelle"; exit 1; }

# A link to the launcher, as on a PATH, started from elsewhere.
ln -s "$root/games/vantrelle" "$scratch/linked-launcher"
cd /
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$scratch/linked-launcher" >"$scratch/output" 2>&1 &
game=$!

# Whether the game has its own SIGTERM handler yet (bit 15 of SigCgt):
# a signal sent while SDL is still starting could be lost, so it is sent
# again every 20 ms while the game is alive, for at most 20 s.
catches_term() {
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$game/status" 2>/dev/null)
  [ -n "$mask" ] && [ $(( (0x$mask >> 14) & 1 )) -eq 1 ]
}
tries=0
while kill -0 "$game" 2>/dev/null; do
  [ "$(sed 's/.*) //' "/proc/$game/stat" 2>/dev/null | cut -c1)" = Z ] && break
  tries=$((tries + 1))
  if [ $tries -gt 1000 ]; then
    kill -9 "$game"
    echo "the installed game did not quit"
    exit 1
  fi
  if [ "$(readlink "/proc/$game/exe")" = "$root/lib/games/vantrelle/vantrelle" ] && catches_term; then
    kill -TERM "$game"
  fi
  sleep 0.02
done
status=0
wait "$game" || status=$?
cat "$scratch/output"
[ "$status" -eq 0 ] || { echo "the installed game ended with status $status"; exit 1; }
echo "the installed game ran and quit with status 0"
