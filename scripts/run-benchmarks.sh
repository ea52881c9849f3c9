#!/usr/bin/env bash
# Runs every benchmark executable of a release build.
set -euo pipefail
build="$1"
found=0
while IFS= read -r exe; do
  found=1
  echo "== $(basename "$exe")"
  "$exe" --benchmark_counters_tabular=true
done < <(find "$build/bench" -type f -perm -u+x -name 'bench_*' 2>/dev/null | sort)
[[ $found -eq 1 ]] || echo "No benchmarks built."
