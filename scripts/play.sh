#!/usr/bin/env bash
# Starts the game on the package in content/, from the build folder given.
set -euo pipefail
build="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$build/src/app/game/ossel"
if [[ ! -x "$game" ]]; then
  echo "The game was not built: $game is missing." >&2
  exit 1
fi
exec "$game" --content "$root/content"
