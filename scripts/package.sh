#!/usr/bin/env bash
# Builds the Debian package build-package/goopwell_<version>_<arch>.deb (CPack, DEB generator):
# the game in /usr/bin, its assets in /usr/share/goopwell, the menu entry, icons, AppStream
# data and manual. The package depends on the SDL2 libraries it links (found by dpkg-shlibdeps)
# and on fonts-misaki, whose font the game reads at run time.
#   scripts/package.sh           build the package
#   scripts/package.sh --check   build it, then scripts/package_check.sh --fresh: install it with
#                                apt, play it with the source tree out of reach and remove it,
#                                here and in a fresh Debian 12 system (as root)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

dir=build-package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DGOOPWELL_TESTS=OFF -DGOOPWELL_BENCH=OFF > /dev/null
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/goopwell_*.deb
(cd "$dir" && cpack -G DEB > cpack.log) || { cat "$dir/cpack.log"; exit 1; }
deb=$(ls "$dir"/goopwell_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends

if [ "${1:-}" = "--check" ]; then
  scripts/package_check.sh --fresh "$deb"
fi
