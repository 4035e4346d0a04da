#!/bin/sh
# Unpacks the handheld's bundle and checks what the front ends are given:
# the folder's launch.sh, its config.json and the gmenu2x link all lead to
# the launcher vantrelle.sh, their icons are the game's at 64 and 32
# pixels, and the launcher, started from another folder through each
# entry, runs the bundle's program in the bundle's folder (where the game
# reads its files) with the arguments it was given. The program itself is
# an ARM one, which this machine cannot run: a stand-in in its place says
# where and how it was started.
#   handheld_bundle.sh <bundle archive>
set -eu
archive=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }

cd "$scratch"
tar xzf "$archive"
bundle=$scratch/vantrelle
for file in vantrelle vantrelle.sh launch.sh README.txt config.json gmenu2x/vantrelle icon.png icon-32.png \
            alsa/alsa.conf jinglebells.ogg vera.dat; do
  [ -e "$bundle/$file" ] || fail "not in the bundle: $file"
done
for script in vantrelle vantrelle.sh launch.sh; do
  [ -x "$bundle/$script" ] || fail "not executable: $script"
done
[ "$(ls "$bundle" | wc -l)" -eq $((15 + 9)) ] || { echo "the bundle holds:"; ls "$bundle"; exit 1; }
# An ELF executable for ARM (machine 40) or 64-bit ARM (183).
[ "$(od -An -tx1 -N4 "$bundle/vantrelle" | tr -d ' ')" = 7f454c46 ] || fail "the program is not an ELF file"
case $(od -An -tu2 -j18 -N2 "$bundle/vantrelle" | tr -d ' ') in
  40|183) ;;
  *) fail "the program is not an ARM one" ;;
esac

# png_size FILE: the width and height in its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
[ "$(png_size "$bundle/icon.png")" = 64x64 ] || fail "icon.png is $(png_size "$bundle/icon.png")"
[ "$(png_size "$bundle/icon-32.png")" = 32x32 ] || fail "icon-32.png is $(png_size "$bundle/icon-32.png")"

# json_value KEY: the string value of KEY in config.json.
json_value() { sed -n "s/^ *\"$1\": *\"\\([^\"]*\\)\".*/\\1/p" "$bundle/config.json"; }
[ "$(json_value label)" = Vantrelle ] || fail "config.json's label: $(json_value label)"
[ "$(json_value launch)" = launch.sh ] || fail "config.json launches $(json_value launch)"
[ "$(json_value icon)" = icon.png ] || fail "config.json's icon: $(json_value icon)"
[ -n "$(json_value description)" ] || fail "config.json has no description"

# link_value KEY: the value of KEY in the gmenu2x link.
link_value() { sed -n "s/^$1=//p" "$bundle/gmenu2x/vantrelle"; }
[ "$(link_value title)" = Vantrelle ] || fail "the link's title: $(link_value title)"
[ -n "$(link_value description)" ] || fail "the link has no description"
case $(link_value exec) in */vantrelle/vantrelle.sh) ;; *) fail "the link starts $(link_value exec)" ;; esac
case $(link_value icon) in */vantrelle/icon-32.png) ;; *) fail "the link's icon: $(link_value icon)" ;; esac

# The stand-in program: where it runs and what it was given.
mv "$bundle/vantrelle" "$scratch/real-program"
cat >"$bundle/vantrelle" <<'STANDIN'
#!/bin/sh
echo "$(pwd) $*" >"$STARTED"
STANDIN
chmod +x "$bundle/vantrelle"
ln -s "$bundle/launch.sh" "$scratch/linked-launch.sh"
mkdir "$scratch/elsewhere"
export STARTED="$scratch/started"
for entry in "$bundle/launch.sh" "$scratch/linked-launch.sh" "$bundle/$(json_value launch)" \
             "$bundle/$(basename "$(link_value exec)")"; do
  rm -f "$STARTED"
  (cd "$scratch/elsewhere" && "$entry" --from-the-menu) || fail "$entry failed"
  [ "$(cat "$STARTED" 2>/dev/null)" = "$bundle --from-the-menu" ] ||
    fail "$entry started: $(cat "$STARTED" 2>/dev/null || echo nothing)"
done
echo "the bundle's entries start the game in its folder"
