#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, if any is missing.
# Runs apt-get as root, or through sudo for a player.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev
  fonts-misaki
  nlohmann-json3-dev libvorbis-dev libpng-dev zlib1g-dev
)
for arg in "$@"; do
  case "$arg" in
    --tests)
      # GoogleTest, Google Benchmark, and the .NET runtime whose BinaryFormatter checks our saves.
      PACKAGES+=(libgtest-dev libgmock-dev libbenchmark-dev mono-mcs mono-runtime)
      # The validators of the installed desktop entry and AppStream data.
      PACKAGES+=(appstream desktop-file-utils) ;;
    --web)
      # The browser build (scripts/web.sh): emscripten; SDL and its libraries come as sources.
      PACKAGES+=(emscripten xz-utils) ;;
    --browser)
      # Serving the page and the browser test: Node.js with npm, and Chromium.
      PACKAGES+=(nodejs chromium)
      command -v npm > /dev/null || PACKAGES+=(npm) ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
