#include "core/sound_id.h"

namespace gw {

std::string SoundId::GetResourcePath(ID id) {
  static const char* const names[NUM] = {
      nullptr,        "se_btn_ok",   "se_btn_kati", "se_gate",      "se_start",     "se_jump",
      "se_parasite",  "se_bazooka",  "se_star",     "se_flag",      "se_death",     "se_restart",
      "se_clear",     "se_pause",    "se_wisp_move", "se_bom",      "bgm_default",  "bgm_aqua",
      "bgm_fire",     "bgm_gameboy", "bgm_fancy",   "bgm_white",    "bgm_thunder",  "bgm_ice",
      "bgm_death",    "bgm_wood",    "bgm_castle"};
  if (id <= SE_ZERO || id >= NUM) return {};
  return std::string("Sounds/") + names[id];
}

float SoundId::GetLogoActionTime(ID bgm) {
  switch (bgm) {
    case BGM_DEFAULT: return 0.63f;
    case BGM_AQUA: return 0.76f;
    case BGM_FIRE: return 0.64f;
    case BGM_GAMEBOY: return 0.78f;
    case BGM_FANCY: return 1.34f;
    case BGM_WHITE: return 0.91f;
    case BGM_THUNDER: return 0.64f;
    case BGM_ICE: return 0.71f;
    case BGM_DEATH: return 0.76f;
    case BGM_WOOD: return 0.89f;
    case BGM_CASTLE: return 0.60f;
    default: return 0.8f;
  }
}

}  // namespace gw
