#!/usr/bin/env bash
# Measures the game as a player starts it, in a window on a virtual display
# (software GL): the CPU a still screen takes (share of one core over SECONDS,
# once the first-launch notice stands still) and the resident memory (now and
# at its peak).
#   scripts/measure-game.sh GAME [SECONDS]
set -euo pipefail
game="$1"
seconds="${2:-10}"
work="$(mktemp -d)"
trap 'kill "${game_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
DISPLAY="$display" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>&1 &
game_pid=$!
sleep "${WARMUP:-12}"
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "still screen CPU: %.1f %% of one core over %d s\n", 100 * (b - a) / hz / s, s }'
grep -E 'VmRSS|VmHWM' "/proc/$game_pid/status"
