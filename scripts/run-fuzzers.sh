#!/usr/bin/env bash
# Runs every fuzz target on its own corpus folder, for a bounded time or, with
# FUZZ_RUNS set, for that many inputs each; FUZZ_PARALLEL targets at a time.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build="$1"; seconds="$2"
runs="${FUZZ_RUNS:-}"
parallel="${FUZZ_PARALLEL:-1}"
root="$(cd "$(dirname "$0")/.." && pwd)"

run_one() {
  local exe="$1" name corpus seeds limit
  name="$(basename "$exe")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/corpus/$name"
  [[ -d "$seeds" ]] || seeds=""
  if [[ -n "$runs" ]]; then limit="-runs=$runs"; else limit="-max_total_time=$seconds"; fi
  echo "== $name ($limit)"
  "$exe" "$limit" -print_final_stats=1 "$corpus" $seeds
}

if [[ "$parallel" -le 1 ]]; then
  while IFS= read -r exe; do run_one "$exe"; done < <(find "$build/fuzz" -type f -perm -u+x -name 'fuzz_*' | sort)
  exit 0
fi

# In parallel each target writes its own log; a failing target fails the run.
logs="$build/fuzz-logs"
mkdir -p "$logs"
failed=0
pids=()
names=()
while IFS= read -r exe; do
  while [[ "$(jobs -rp | wc -l)" -ge "$parallel" ]]; do sleep 1; done
  name="$(basename "$exe")"
  run_one "$exe" >"$logs/$name.log" 2>&1 &
  pids+=("$!")
  names+=("$name")
done < <(find "$build/fuzz" -type f -perm -u+x -name 'fuzz_*' | sort)
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for name in "${names[@]}"; do
  echo "== $name: $(grep -E '^stat::number_of_executed_units' "$logs/$name.log" || echo 'no final stats') ($logs/$name.log)"
done
exit "$failed"
