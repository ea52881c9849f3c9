#!/usr/bin/env bash
# install_test.sh BUILD_DIR [deb]
# Installs the build into a temporary root (cmake --install with DESTDIR), checks
# the layout a desktop needs, validates the menu entry and the AppStream metadata,
# plays the installed game headless into the chat (it must take its content and
# bundles from the installed folders) and opens it in a window under Xvfb, whose
# class must name its menu entry. With "deb", the same for the Debian package,
# unpacked with dpkg -x.
set -euo pipefail
build=$(realpath "$1")
mode=${2:-install}
app_id=$(sed -n 's/^OSSEL_APP_ID:STRING=//p' "$build/CMakeCache.txt")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "$app_id" ] || fail "no OSSEL_APP_ID in $build/CMakeCache.txt"

root="$tmp/root"
if [ "$mode" = deb ]; then
  deb=$(DEB_COMPRESSION=gzip "$source_dir/scripts/make-deb.sh" "$build" "$tmp/deb")
  info=$(dpkg-deb --info "$deb")
  grep -q "^ Package: ossel$" <<<"$info" || fail "no package name in $deb"
  grep -Eq "^ Depends: .*libsdl2-2\.0-0" <<<"$info" || fail "the package does not depend on SDL2: $info"
  grep -Eq "^ Depends: .*libnotify4" <<<"$info" || fail "the package does not depend on libnotify: $info"
  dpkg -x "$deb" "$root"
else
  DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
fi
usr="$root/usr"

for f in bin/ossel libexec/ossel/ossel-notifier \
         share/ossel/content/EnglishPlotScripts/Day1.csv share/ossel/content/UI/SettingsPanel.json \
         share/ossel/StreamingAssets/Android/Android \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"; do
  [ -f "$usr/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || fail "missing icon $icon"
  # The PNG header holds the width and height at bytes 16..23.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon $size is ${w}x${h}"
done
grep -q "^Icon=$app_id$" "$usr/share/applications/$app_id.desktop" || fail "the menu entry names another icon"
# Both validators come with scripts/deps.txt.
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >/dev/null || fail "appstreamcli validate"

cat >"$tmp/play.json" <<JSON
{"storage": "$tmp/storage", "system_language": "English", "wall_start": "2026-01-01T09:00:00",
 "render": "screenshots",
 "steps": [{"frames": 5}, {"tap": "NotificationConfirmation/YesButton"}, {"run_s": 10}, {"frames": 90},
           {"tap": "MainPanel/Background"}, {"run_s": 2.5}, {"screenshot": "$tmp/chat.png"}, {"dump": []}]}
JSON
# Nothing may point the installed game back at the build tree.
env -u OSSEL_CONTENT_DIR -u OSSEL_STREAMING_DIR "$usr/bin/ossel" --headless --script "$tmp/play.json" \
  >"$tmp/out.txt" 2>"$tmp/err.txt" || { cat "$tmp/out.txt" "$tmp/err.txt" >&2; fail "the installed game did not run"; }
grep -q "package: content $usr/share/ossel/content, bundles $usr/share/ossel/StreamingAssets" "$tmp/err.txt" ||
  { cat "$tmp/err.txt" >&2; fail "the installed game did not take the installed content"; }
grep -q '"end":true' "$tmp/out.txt" || fail "no end line"
if grep -q '"error"' "$tmp/out.txt"; then cat "$tmp/out.txt" >&2; fail "a step failed"; fi
grep -q '"scene":"ScrollScene"' "$tmp/out.txt" || { cat "$tmp/out.txt" >&2; fail "the chat did not open"; }
[ -s "$tmp/chat.png" ] || fail "no screenshot"

# In a window on a virtual display, the installed game names the menu entry it
# belongs to (its window class is the entry's StartupWMClass and file name), so
# the desktop groups the window with its entry and shows its icon.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
trap 'kill "${game_pid:-}" "$xvfb_pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
display=":$(cat "$tmp/display")"
[ "$display" != ":" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
env -u OSSEL_CONTENT_DIR -u OSSEL_STREAMING_DIR -u SDL_VIDEO_X11_WMCLASS DISPLAY="$display" SDL_AUDIODRIVER=dummy \
  HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" "$usr/bin/ossel" >"$tmp/window.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 300); do
  window=$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null | awk '/"Ossel"/ {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || { cat "$tmp/window.log" >&2; fail "the installed game ended without a window"; }
  sleep 0.1
done
[ -n "$window" ] || { cat "$tmp/window.log" >&2; fail "no window on $display"; }
class=$(DISPLAY="$display" xprop -id "$window" WM_CLASS)
grep -q "^StartupWMClass=$app_id$" "$usr/share/applications/$app_id.desktop" || fail "the menu entry names another window class"
[ "$class" = "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" ] || fail "the window's class is $class, not $app_id"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "ok: $mode into $root"
