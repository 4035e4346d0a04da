#!/bin/sh
# The entry of the front ends that start an app's folder through the
# launch.sh in it (MinUI's paks, the App folders of Onion and the Miyoo's
# own firmware): the game's launcher beside it starts the game.
exec "$(dirname "$(readlink -f "$0")")/vantrelle.sh" "$@"
