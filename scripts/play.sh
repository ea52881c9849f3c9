#!/usr/bin/env bash
# Starts the game; until the game's window exists, plays the shipped story in
# the terminal with the story tool.
set -euo pipefail
build="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ -x "$build/src/app/game/ossel" ]]; then
  exec "$build/src/app/game/ossel" --content "$root/content"
fi
tool="$build/src/app/story-tool/ossel-story"
if [[ ! -x "$tool" ]]; then
  echo "Neither the game nor the story tool was built." >&2
  exit 1
fi
for dir in "$root"/content/*PlotScripts; do
  [[ -d "$dir" ]] || continue
  echo "== check $(basename "$dir")"
  "$tool" check "$dir" || true
done
scenario="$root/content/scenarios/play.json"
if [[ -f "$scenario" ]]; then
  echo "== simulate $(basename "$scenario")"
  "$tool" simulate "$scenario"
fi
