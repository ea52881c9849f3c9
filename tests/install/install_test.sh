#!/usr/bin/env bash
# install_test.sh BUILD_DIR [deb]
# Installs the build into a temporary root (cmake --install with DESTDIR), checks
# the layout a desktop needs, validates the menu entry and the AppStream metadata,
# and plays the installed game headless into
# the chat: it must take its content and bundles from the installed folders. With
# "deb", the same for the Debian package, unpacked with dpkg -x.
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
echo "ok: $mode into $root"
