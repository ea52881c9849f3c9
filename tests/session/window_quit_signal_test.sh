#!/usr/bin/env bash
# The game in a window under Xvfb, ended with SIGTERM as a desktop logging out
# ends it: it quits as the player does (exit 0, the quit saved) and the next
# start finds its storage free.
set -euo pipefail
game=$1
tmp=$(mktemp -d)
game_pid=""
xvfb_pid=""
trap 'kill ${game_pid:+"$game_pid"} ${xvfb_pid:+"$xvfb_pid"} 2>/dev/null || true; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
display=":$(cat "$tmp/display")"
[ "$display" != ":" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
DISPLAY="$display" SDL_AUDIODRIVER=dummy OSSEL_STORAGE_DIR="$tmp/storage" HOME="$tmp/home" \
  "$game" >"$tmp/window.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 300); do
  window=$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null | awk '/"Ossel"/ {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$tmp/window.log" >&2; fail "the game ended without a window"; }
  sleep 0.1
done
[ -n "$window" ] || fail "no window on $display"
# A few seconds of play, so the quit has a started game to save.
sleep 3
kill -TERM "$game_pid"
# Far beyond any quit: a game still running then ignored the signal.
status=""
for _ in $(seq 600); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    status=0
    wait "$game_pid" || status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || { kill -KILL "$game_pid"; fail "the game kept running after SIGTERM"; }
game_pid=""
[ "$status" = 0 ] || { cat "$tmp/window.log" >&2; fail "the game exited $status after SIGTERM"; }

cat >"$tmp/next.json" <<JSON
{"storage": "$tmp/storage", "window": [180, 390], "render": "screenshots", "steps": [{"frames": 3}, {"dump": []}]}
JSON
"$game" --headless --script "$tmp/next.json" >"$tmp/next.out" 2>/dev/null || fail "the next start failed"
python3 - "$tmp/next.out" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
dump = next(l for l in lines if l.get("step") == 1)
assert "StorageNotice" not in dump["panels_open"], "the next start found the storage in use: %s" % dump["panels_open"]
assert "QuitTime" in dump["prefs"], "the quit was not saved: %s" % dump["prefs"]
PY
echo "ok: the window quit on SIGTERM"
