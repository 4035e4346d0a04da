#!/usr/bin/env bash
# No program of the build defines SDL's clock or video surface: the game is
# handed its time and its screen, and SDL's own functions stay SDL's.
#   no_replaced_sdl.sh NM BUILD_DIR
set -euo pipefail
nm=$1 build=$2
checked=0 replaced=0
while IFS= read -r program; do
  [ "$(head -c 4 "$program")" = $'\177ELF' ] || continue
  checked=$((checked + 1))
  if "$nm" -D --defined-only "$program" 2>/dev/null | grep -E ' (SDL_GetTicks|SDL_GetVideoSurface)$'; then
    echo "$program defines an SDL function of its own" >&2
    replaced=1
  fi
done < <(find "$build" -type f -perm -u+x ! -name '*.so' ! -path '*/CMakeFiles/*')
echo "$checked programs checked"
[ "$checked" -gt 0 ] && [ "$replaced" -eq 0 ]
