#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game
# (for example --data-dir DIR, or --headless --frames 240).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOOPWELL_TESTS=OFF -DGOOPWELL_BENCH=OFF > /dev/null
cmake --build build --target goopwell
exec build/goopwell "$@"
