#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests and runs every test.
#   scripts/test.sh              the usual build in build/
#   scripts/test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOOPWELL_TESTS=ON -DGOOPWELL_BENCH=ON)
if [ "${CI:-}" = "true" ]; then flags+=(-DGOOPWELL_WERROR=ON); fi
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags+=(-DGOOPWELL_SANITIZE=ON -DGOOPWELL_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
jobs=$(nproc)
cmake -S . -B "$dir" -G Ninja "${flags[@]}" > /dev/null
cmake --build "$dir" -j "$jobs"
cd "$dir"
ctest --output-on-failure -j "$jobs"
