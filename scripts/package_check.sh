#!/usr/bin/env bash
# Installs a built package with apt as a player would, checks what it put in place, plays the
# installed game headless with the source tree out of reach (an empty folder mounted over it
# in a private mount namespace: the game cannot see the tree at all, and nothing in the tree
# is moved), starts it from its menu entry for a few seconds, and removes the package again.
# With --fresh it then does the same in a fresh Debian 12 system (debootstrap --variant=minbase
# into a scratch folder, from the machine's Debian mirror), where apt must pull in every
# dependency. As root (apt, mounts, chroot).
#   scripts/package_check.sh [--fresh] build-package/goopwell_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
fresh=false
if [ "${1:-}" = "--fresh" ]; then fresh=true; shift; fi
deb=$(realpath "$1")
app=com.tarnvick.goopwell
export DEBIAN_FRONTEND=noninteractive
if [ "$(id -u)" != 0 ]; then echo "package_check: run as root (apt install, mount namespace)" >&2; exit 1; fi

work=$(mktemp -d /tmp/goopwell-package-check.XXXXXX)
cleanup() {
  if mountpoint -q "$work/root/proc" 2>/dev/null; then umount "$work/root/proc" || true; fi
  if dpkg-query -W -f='${Status}' goopwell 2>/dev/null | grep -q "install ok installed"; then
    apt-get remove -y -qq goopwell > /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package_check: $*" >&2; exit 1; }

echo "== apt install $deb"
apt install -y "$deb" 2>&1 | grep -v "does not have a stable CLI" | tail -n 3

echo "== what it installed"
[ "$(command -v goopwell)" = /usr/bin/goopwell ] || fail "goopwell is not /usr/bin/goopwell on the PATH"
version=$(goopwell --version) || fail "goopwell --version failed"
echo "$version"
[ "$version" = "goopwell $(dpkg-query -W -f='${Version}' goopwell)" ] || fail "--version differs from the package's version"
goopwell --help | grep -q "usage: goopwell" || fail "goopwell --help prints no usage"
depends=$(dpkg-query -W -f='${Depends}' goopwell)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 fonts-misaki; do
  grep -q "$lib" <<< "$depends" || fail "the package does not depend on $lib"
done
for f in /usr/share/goopwell/StageDatas /usr/share/goopwell/Icons/goopwell_128.png \
         /usr/share/applications/$app.desktop /usr/share/metainfo/$app.metainfo.xml \
         /usr/share/man/man6/goopwell.6.gz /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$app.png; do
  [ -e "$f" ] || fail "not installed: $f"
done
[ -e /usr/share/fonts/truetype/misaki/misaki_gothic.ttf ] || fail "the font of fonts-misaki is missing"
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml | tail -n 1
fi
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate /usr/share/applications/$app.desktop || fail "desktop-file-validate"
fi

echo "== headless, with $src out of reach"
out=$(unshare --mount --propagation private sh -c '
  mount -t tmpfs none "$1" || exit 97
  [ -e "$1/assets" ] && exit 98
  cd /
  exec env -u GOOPWELL_ASSETS goopwell --headless --frames 240 --data-dir "$2"' hide "$src" "$work/saves") ||
  fail "the installed game failed with the source tree hidden (status $?)"
echo "$out"
grep -q "scene GameScene" <<< "$out" || fail "the installed game did not reach the game scene"

echo "== from the menu entry (Exec of $app.desktop), 3 s with SDL's dummy video and audio"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$app.desktop)
command -v "${exec_line%% *}" > /dev/null || fail "the menu entry's Exec ($exec_line) is not on the PATH"
status=0
(cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/menu" timeout 3 $exec_line) \
  > "$work/menu.log" 2>&1 || status=$?
cat "$work/menu.log"
[ "$status" = 124 ] || fail "the game from the menu entry ended by itself (status $status)"
if grep -q "cannot" "$work/menu.log"; then fail "the game from the menu entry complained"; fi

echo "== apt remove goopwell"
apt remove -y goopwell 2>&1 | grep -v "does not have a stable CLI" | tail -n 1
[ ! -e /usr/bin/goopwell ] || fail "/usr/bin/goopwell is still there after apt remove"
[ ! -e /usr/share/goopwell ] || fail "/usr/share/goopwell is still there after apt remove"

if $fresh; then
  echo "== a fresh Debian 12 system (debootstrap --variant=minbase bookworm)"
  command -v debootstrap > /dev/null || apt-get install -y -qq --no-install-recommends debootstrap > /dev/null
  mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
  root="$work/root"
  debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}" > "$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; fail "debootstrap failed"; }
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  cp "$deb" "$root/root/"
  mount -t proc proc "$root/proc"
  chroot "$root" sh -e -c '
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt install -y /root/goopwell_*.deb > /root/apt.log 2>&1 || { tail -n 20 /root/apt.log; exit 1; }
    echo "apt installed $(grep -c "^Setting up" /root/apt.log) packages:"
    grep "^Setting up \(libsdl2\|fonts-misaki\|goopwell\)" /root/apt.log
    goopwell --version
    cd / && goopwell --headless --frames 240 --data-dir /tmp/saves | tee /tmp/run.log
    grep -q "scene GameScene" /tmp/run.log
    status=0
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 3 goopwell > /tmp/menu.log 2>&1 || status=$?
    cat /tmp/menu.log
    [ "$status" = 124 ] && ! grep -q cannot /tmp/menu.log
    apt remove -y goopwell > /dev/null 2>&1
    [ ! -e /usr/bin/goopwell ]' || fail "the package did not install and run on a fresh system"
  umount "$root/proc"
fi
echo "package check: passed"
