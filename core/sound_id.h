#pragma once
// Every sound of the game. GW_SOUND_TABLE is the one list of them, in id order: the id, the
// asset under Sounds/ (rendered from sound/<name>.score), effect or music, and for a music the
// period of the bouncing title logo that goes with it (seconds). Adding a sound is one line at
// the end (the numbers of the others stay) and its score; the ids, the asset paths and the
// check of the rendered assets follow.
#include <string>

#define GW_SOUND_TABLE(SOUND) \
  SOUND(SE_BTN_OK, "se_btn_ok", EFFECT, 0.0f)       \
  SOUND(SE_BTN_KATI, "se_btn_kati", EFFECT, 0.0f)   \
  SOUND(SE_GATE, "se_gate", EFFECT, 0.0f)           \
  SOUND(SE_START, "se_start", EFFECT, 0.0f)         \
  SOUND(SE_JUMP, "se_jump", EFFECT, 0.0f)           \
  SOUND(SE_PARASITE, "se_parasite", EFFECT, 0.0f)   \
  SOUND(SE_BAZOOKA, "se_bazooka", EFFECT, 0.0f)     \
  SOUND(SE_STAR, "se_star", EFFECT, 0.0f)           \
  SOUND(SE_FLAG, "se_flag", EFFECT, 0.0f)           \
  SOUND(SE_DEATH, "se_death", EFFECT, 0.0f)         \
  SOUND(SE_RESTART, "se_restart", EFFECT, 0.0f)     \
  SOUND(SE_CLEAR, "se_clear", EFFECT, 0.0f)         \
  SOUND(SE_PAUSE, "se_pause", EFFECT, 0.0f)         \
  SOUND(SE_WISP_MOVE, "se_wisp_move", EFFECT, 0.0f) \
  SOUND(SE_BOM, "se_bom", EFFECT, 0.0f)             \
  SOUND(BGM_DEFAULT, "bgm_default", MUSIC, 0.63f)   \
  SOUND(BGM_AQUA, "bgm_aqua", MUSIC, 0.76f)         \
  SOUND(BGM_FIRE, "bgm_fire", MUSIC, 0.64f)         \
  SOUND(BGM_GAMEBOY, "bgm_gameboy", MUSIC, 0.78f)   \
  SOUND(BGM_FANCY, "bgm_fancy", MUSIC, 1.34f)       \
  SOUND(BGM_WHITE, "bgm_white", MUSIC, 0.91f)       \
  SOUND(BGM_THUNDER, "bgm_thunder", MUSIC, 0.64f)   \
  SOUND(BGM_ICE, "bgm_ice", MUSIC, 0.71f)           \
  SOUND(BGM_DEATH, "bgm_death", MUSIC, 0.76f)       \
  SOUND(BGM_WOOD, "bgm_wood", MUSIC, 0.89f)         \
  SOUND(BGM_CASTLE, "bgm_castle", MUSIC, 0.60f)

namespace gw {

struct SoundId {
  enum ID {
    SE_ZERO = 0,
#define GW_SOUND_ID(id, name, kind, logoTime) id,
    GW_SOUND_TABLE(GW_SOUND_ID)
#undef GW_SOUND_ID
    NUM
  };
  enum class Kind { NONE, EFFECT, MUSIC };

  static Kind GetKind(ID id);
  static bool IsBgm(ID id) { return GetKind(id) == Kind::MUSIC; }
  // "Sounds/" and the asset's name; empty for SE_ZERO, NUM and any other value.
  static std::string GetResourcePath(ID id);
  // Period of the bouncing logo that goes with a music, in seconds (0.8 for anything else).
  static float GetLogoActionTime(ID bgm);
};

}  // namespace gw
