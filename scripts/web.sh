#!/usr/bin/env bash
# Builds the game as a web page into build-web/site: index.html, goopwell.js, goopwell.wasm and
# goopwell.data (the assets and the font), each with a gzip copy for the server.
#   scripts/web.sh                build
#   scripts/web.sh --serve [PORT] build, then serve it on 127.0.0.1 (default port 8080)
#   scripts/web.sh --test         build, then run the browser test (web/test) in Chromium
#
# Everything comes from Debian's packages: emscripten, and SDL2, SDL2_image, SDL2_mixer,
# SDL2_ttf and FreeType built for the web from Debian's source packages (apt-get source; a
# deb-src entry for the Debian mirror in use is added if there is none). emscripten's ports
# are never used. The slow parts (the libraries, emscripten's cache) are kept in build-web/
# and built again only when a package version changes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
third=$out/third_party
prefix=$third/prefix
jobs=${GW_WEB_JOBS:-6}

mode=build
port=8080
case "${1:-}" in
  --serve) mode=serve; port=${2:-8080} ;;
  --test) mode=test ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--serve [PORT] | --test]" >&2; exit 2 ;;
esac

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

deps=(--web)
[ "$mode" != build ] && deps+=(--browser)
scripts/deps.sh "${deps[@]}"

# emscripten's JavaScript tools use Debian's node modules (node-acorn), which a Node.js from
# elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- emscripten's cache: a copy of the Debian package's prebuilt one, in the build tree ---
export EM_CACHE=$out/emcache EM_FROZEN_CACHE=0
if [ ! -f "$EM_CACHE/.goopwell-copied" ]; then
  rm -rf "$EM_CACHE"
  mkdir -p "$out"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
  # The SDL2 that emscripten's ports would fetch must never be picked up.
  rm -rf "$EM_CACHE/sysroot/lib/cmake/SDL2"
  touch "$EM_CACHE/.goopwell-copied"
fi

# --- the libraries from Debian's source packages ---
ensure_deb_src() {
  if grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
  echo "adding a deb-src entry for the Debian mirror in use" >&2
  local list=/etc/apt/sources.list.d/goopwell-deb-src
  if ls /etc/apt/sources.list.d/*.sources > /dev/null 2>&1; then
    # Every deb822 stanza of a Debian mirror, again as deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /Types:[^\n]*deb/ && /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
      /etc/apt/sources.list.d/*.sources | as_root tee "$list.sources" > /dev/null
  fi
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list | as_root tee "$list.list" > /dev/null
  fi
  as_root apt-get update -qq >&2
}

# fetch SOURCE_PACKAGE: the unpacked upstream source's directory (printed), cached by version.
fetch() {
  local pkg=$1 dl=$third/download/$1
  if ! ls "$dl"/*.dsc > /dev/null 2>&1; then
    ensure_deb_src
    mkdir -p "$dl"
    (cd "$dl" && apt-get source --download-only -qq "$pkg" > /dev/null 2>&1) ||
      (cd "$dl" && apt-get source --download-only "$pkg" >&2)
  fi
  local orig
  orig=$(ls "$dl"/*.orig.tar.* | grep -v -- '-ft2\|\.asc$' | head -n 1)
  local src=$third/src/$pkg
  if [ ! -f "$src/.unpacked" ]; then
    rm -rf "$src"
    mkdir -p "$src"
    tar -xf "$orig" -C "$src" --strip-components=1
    touch "$src/.unpacked"
  fi
  echo "$src"
}

# build NAME SOURCE_PACKAGE CMAKE_OPTIONS...: configures, builds and installs into the prefix once.
build_lib() {
  local name=$1 pkg=$2
  shift 2
  local stamp=$third/$name.stamp src
  src=$(fetch "$pkg")
  local version
  version=$(basename "$(ls "$third/download/$pkg"/*.dsc)")
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then return; fi
  echo "building $name for the web from $version"
  rm -rf "$third/build/$name"
  emcmake cmake -S "$src" -B "$third/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$third/$name.log" 2>&1 || { tail -n 30 "$third/$name.log"; exit 1; }
  cmake --build "$third/build/$name" -j "$jobs" >> "$third/$name.log" 2>&1 || { tail -n 30 "$third/$name.log"; exit 1; }
  cmake --install "$third/build/$name" >> "$third/$name.log" 2>&1
  echo "$version" > "$stamp"
}

mkdir -p "$third"
build_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_lib freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# PNG through the stb_image and miniz copies inside SDL2_image's source.
build_lib sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
# Ogg Vorbis through the stb_vorbis copy inside SDL2_mixer's source; WAV built in.
build_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
build_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

# --- the game ---
emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DGOOPWELL_TESTS=OFF -DGOOPWELL_BENCH=OFF -DGW_WEB_SITE_DIR="$out/site" > "$out/game-config.log" 2>&1 ||
  { tail -n 30 "$out/game-config.log"; exit 1; }
cmake --build "$out/game" -j "$jobs"

site=$out/site
total=0
for f in index.html goopwell.js goopwell.wasm goopwell.data; do
  gzip -9 -k -f -n "$site/$f"
  total=$((total + $(stat -c %s "$site/$f.gz")))
done
echo "web page in $site: $(du -ch "$site"/index.html "$site"/goopwell.{js,wasm,data} | tail -n 1 | cut -f1) ($((total / 1024)) KiB gzip-compressed)"

case "$mode" in
  serve) exec node web/serve.mjs "$site" "$port" ;;
  test)
    cd web/test
    [ -d node_modules/puppeteer-core ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
    exec node browser_test.mjs "$site" ;;
esac
