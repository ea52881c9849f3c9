#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, each with its own corpus folder.
set -euo pipefail
build="$1"; seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
while IFS= read -r exe; do
  name="$(basename "$exe")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/corpus/$name"
  [[ -d "$seeds" ]] || seeds=""
  echo "== $name for ${seconds}s"
  "$exe" -max_total_time="$seconds" -print_final_stats=1 "$corpus" $seeds
done < <(find "$build/fuzz" -type f -perm -u+x -name 'fuzz_*' | sort)
