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
            share/applications/org.vantrelle.Vantrelle.desktop share/metainfo/org.vantrelle.Vantrelle.metainfo.xml \
            share/icons/hicolor/16x16/apps/vantrelle.png share/icons/hicolor/256x256/apps/vantrelle.png \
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

# The game is asked to quit once, as soon as it can be: once SDL handles
# SIGTERM (bit 15 of SigCgt), which it turns into a quit request that the
# game keeps from then on. Then the game is waited for; nothing is sent
# again. Each wait lasts at most 20 s.
handles_term() {
  [ "$(readlink "/proc/$game/exe" 2>/dev/null)" = "$root/lib/games/vantrelle/vantrelle" ] || return 1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$game/status" 2>/dev/null)
  [ -n "$mask" ] && [ $(( (0x$mask >> 14) & 1 )) -eq 1 ]
}
# A zombie until waited for; gone if the shell has waited for it already.
ended() {
  state=$(sed 's/.*) //' "/proc/$game/stat" 2>/dev/null | cut -c1)
  [ -z "$state" ] || [ "$state" = Z ]
}
ready_or_ended() { handles_term || ended; }
within_20_s() {
  tries=0
  until "$1"; do
    tries=$((tries + 1))
    [ $tries -le 2000 ] || return 1
    sleep 0.01
  done
}

within_20_s ready_or_ended || { kill -9 "$game"; echo "the installed game never took SIGTERM"; exit 1; }
ended || kill -TERM "$game" 2>/dev/null || true
within_20_s ended || { kill -9 "$game"; echo "the installed game did not quit"; exit 1; }
status=0
wait "$game" || status=$?
cat "$scratch/output"
[ "$status" -eq 0 ] || { echo "the installed game ended with status $status"; exit 1; }
echo "the installed game ran and quit with status 0"
