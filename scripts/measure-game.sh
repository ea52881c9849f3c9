#!/usr/bin/env bash
# Measures the game as a player runs it, in a window on a virtual display
# (software GL). First launch: the notice (standing still), confirmed with a
# click, the splash, a click on the title, the chat. Second launch: the
# splash, the title, the chat. At the notice and at each chat it gives the CPU
# (share of one core over SECONDS) and the resident memory (now and at its
# peak); at the end the longest frame of each launch (the game logs every
# frame over 33 ms).
#   scripts/measure-game.sh GAME [SECONDS]
set -euo pipefail
game="$1"
seconds="${2:-10}"
work="$(mktemp -d)"
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
measure() {
  local t0 t1
  t0=$(ticks)
  sleep "$seconds"
  t1=$(ticks)
  awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v what="$1" \
    'BEGIN { printf "%s: CPU %.1f %% of one core over %d s\n", what, 100 * (b - a) / hz / s, s }'
  grep -E 'VmRSS|VmHWM' "/proc/$game_pid/status" | sed "s/^/$1: /"
}
# Clicks at a point of the window given as fractions of its size.
click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" "$(awk -v w="$WIDTH" -v f="$1" 'BEGIN { print int(w * f) }')" \
    "$(awk -v h="$HEIGHT" -v f="$2" 'BEGIN { print int(h * f) }')" click 1
}
launch() {
  "$game" >"$work/$1.log" 2>&1 &
  game_pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
}
longest() {
  grep -o 'took [0-9]* ms' "$work/$1.log" |
    awk -v what="$2" '$2 > m { m = $2 } END { printf "%s: longest frame %d ms (%d frames over 33 ms)\n", what, m, NR }'
}

launch first
sleep "${WARMUP:-12}"
measure "first-launch notice"
# The notice's button sits 380 of the canvas's 1080 units of width below the centre.
click 0.5 "$(awk -v w="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/WIDTH=//p')" \
  -v h="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/HEIGHT=//p')" 'BEGIN { print 0.5 + 380 * w / 1080 / h }')"
sleep "${SPLASH:-14}"
click 0.5 0.5
sleep "${SETTLE:-8}"
measure "chat, first launch"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

launch second
sleep "${SPLASH:-14}"
click 0.5 0.5
sleep "${SETTLE:-8}"
measure "chat, second launch"
longest first "first launch"
longest second "second launch"
