#!/usr/bin/env bash
# Makes the README's pictures from headless runs of the real game: the title board, and the
# slime jumping in the first stage. Usage: scripts/readme_pictures.sh [GOOPWELL] (default build/goopwell)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/goopwell}
out=docs/images
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'wait 4s\nscreenshot %s/readme_title.png\nquit\n' "$out" > "$tmp/title.txt"
"$game" --headless --no-ads --data-dir "$tmp/title" --script "$tmp/title.txt"
printf 'wait 150\npress right\nwait 45\npress jump\nwait 14\nscreenshot %s/readme_play.png\nquit\n' "$out" > "$tmp/play.txt"
"$game" --headless --no-ads --data-dir "$tmp/play" --stage Short 1 --script "$tmp/play.txt"
