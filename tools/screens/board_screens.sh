#!/usr/bin/env bash
# Pictures of every board of the game scene in English and Japanese, for docs/images/boards/.
#
#   tools/screens/board_screens.sh [GOOPWELL]
#
# GOOPWELL is the game binary (default: build/goopwell under the repository). Each scene is
# a headless run with an input script, started on save files written by `goopwell save write`
# (the language comes from the saved override: 1 English, 2 Japanese). Taps are in the
# script's units: 180 x 270 from the top-left corner.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="${1:-$repo/build/goopwell}"
out="$repo/docs/images/boards"
if [[ ! -x "$game" ]]; then
  echo "board_screens: no game binary at $game (build it first, or name it)" >&2
  exit 2
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT

# Scores as the save tool takes them: a list of stars per stage.
stars() {  # count value -> "v,v,...,v"
  local n="$1" v="$2" s=""
  for ((i = 0; i < n; i++)); do s+="${s:+,}$v"; done
  printf '%s' "$s"
}

# scene NAME LANGUAGE SCORE-JSON SCRIPT: one headless run; its screenshots land in $out as
# LANGUAGE_NAME_SHOT.png (the script writes "shot SHOT" lines).
scene() {
  local name="$1" lang="$2" score="$3" script="$4"
  local value=1
  [[ "$lang" == ja ]] && value=2
  local data="$work/$lang-$name"
  mkdir -p "$data"
  printf '{"system": {"mLanguageValue": %d}, "score": %s}\n' "$value" "$score" >"$data/save.json"
  "$game" save write "$data" "$data/save.json" >/dev/null
  local lines=()
  while IFS= read -r line; do
    if [[ "$line" == shot\ * ]]; then
      lines+=("screenshot $out/${lang}_${name}_${line#shot }.png")
    else
      lines+=("$line")
    fi
  done <<<"$script"
  printf '%s\n' "${lines[@]}" "quit" >"$data/script.txt"
  "$game" --headless --script "$data/script.txt" --data-dir "$data" >/dev/null
  # The share card is the game's own picture.
  if [[ -f "$data/goopwell_ss.png" ]]; then cp -- "$data/goopwell_ss.png" "$out/${lang}_${name}_share_card.png"; fi
}

fresh='{}'
middle="{\"mShortArray\": [$(stars 30 2),1]}"
late="{\"mShortArray\": [$(stars 89 2),1], \"mMiddleArray\": [$(stars 10 3)], \"mLongArray\": [1]}"

# A new player: the title, one course, one stage, the popups (options, keys, credits).
start_script='wait 3s
shot title
press down
wait 1
release down
wait 0.2s
shot title_keyboard_focus
tap 90 177
wait 1.2s
shot course_select
tap 90 170
wait 1.2s
shot stage_select
tap 46 227
wait 1.5s
shot stage_detail
tap 40 255
wait 0.6s
shot slime_select
tap 160 37
wait 0.2s
tap 140 255
wait 0.6s
shot option
tap 50 141
wait 0.4s
shot keys
tap 160 37
wait 0.3s
tap 130 141
wait 0.5s
shot credit'

# Thirty stages in: two courses, the rewarded star, colours with locks, the pause menu, a
# clear through the video, and sharing it.
middle_script='wait 3s
tap 90 177
wait 1.2s
shot course_select
tap 90 170
wait 1.2s
shot stage_select
tap 46 100
wait 1.5s
shot stage_detail
tap 90 255
wait 0.6s
shot color_edit
tap 90 121
wait 0.4s
shot message_shortage
tap 90 151
wait 0.2s
tap 160 37
wait 0.2s
tap 154 60
wait 1.5s
tap 90 230
wait 1.5s
shot play
tap 167 34
wait 0.5s
shot pause
tap 90 183
wait 6s
tap 164 16
wait 1.3s
shot clear_stars
wait 2s
shot clear
tap 152 119
wait 1
shot share_card_shown
wait 0.5s
shot share_notice'

# Most of the game done: the star ratio on the title, three courses, every slime, and the
# menus recoloured by another colour set.
late_script='wait 3s
shot title
tap 90 177
wait 1.2s
shot course_select
tap 40 255
wait 0.6s
shot slime_select
tap 160 37
wait 0.2s
tap 90 255
wait 0.6s
shot color_edit
tap 135 121
wait 0.4s
tap 160 37
wait 0.8s
shot course_select_white_set'

for lang in en ja; do
  scene new "$lang" "$fresh" "$start_script"
  scene middle "$lang" "$middle" "$middle_script"
  scene late "$lang" "$late" "$late_script"
done
echo "board_screens: pictures in $out"
