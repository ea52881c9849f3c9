#!/usr/bin/env bash
# make-deb.sh BUILD_DIR OUT_DIR: a Debian package of the game built in BUILD_DIR,
# installed under /usr. Its dependencies are the packages of the shared
# libraries the game and its notifier link (dpkg-shlibdeps). Prints the .deb's path.
# DEB_COMPRESSION (xz) and DEB_MAINTAINER override the package's compression and
# maintainer.
set -euo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
app_id=$(sed -n 's/^OSSEL_APP_ID:STRING=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
stage="$out/stage"
root="$stage/root"
rm -rf "$stage"
mkdir -p "$root/DEBIAN"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
# dpkg-shlibdeps reads the package's name from a debian/control beside it.
mkdir -p "$stage/debian"
printf 'Source: ossel\n\nPackage: ossel\nArchitecture: any\n' >"$stage/debian/control"
depends=$(cd "$stage" && dpkg-shlibdeps -O -e"$root/usr/bin/ossel" -e"$root/usr/libexec/ossel/ossel-notifier" 2>/dev/null |
  sed -n 's/^shlibs:Depends=//p')
size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
cat >"$root/DEBIAN/control" <<CONTROL
Package: ossel
Version: $version
Architecture: $arch
Maintainer: ${DEB_MAINTAINER:-Ossel developers <maintainers@ossel.invalid>}
Installed-Size: $size
Depends: $depends
Section: games
Priority: optional
Description: real-time chat story
 Ossel looks like a messaging app: two companions, Brannoc and Sillo, write
 to you on a clock that follows the real one, and the story goes on while
 the game is closed. Desktop id: $app_id.
CONTROL
deb="$out/ossel_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Z"${DEB_COMPRESSION:-xz}" --build "$root" "$deb" >/dev/null
rm -rf "$stage"
echo "$deb"
