#pragma once
// Every sound of the game: effects 1-15 and the music of the colour sets 16-26.
#include <string>

namespace gw {

struct SoundId {
  enum ID {
    SE_ZERO = 0,
    SE_BTN_OK = 1,
    SE_BTN_KATI = 2,
    SE_GATE = 3,
    SE_START = 4,
    SE_JUMP = 5,
    SE_PARASITE = 6,
    SE_BAZOOKA = 7,
    SE_STAR = 8,
    SE_FLAG = 9,
    SE_DEATH = 10,
    SE_RESTART = 11,
    SE_CLEAR = 12,
    SE_PAUSE = 13,
    SE_WISP_MOVE = 14,
    SE_BOM = 15,
    BGM_DEFAULT = 16,
    BGM_AQUA = 17,
    BGM_FIRE = 18,
    BGM_GAMEBOY = 19,
    BGM_FANCY = 20,
    BGM_WHITE = 21,
    BGM_THUNDER = 22,
    BGM_ICE = 23,
    BGM_DEATH = 24,
    BGM_WOOD = 25,
    BGM_CASTLE = 26,
    NUM = 27
  };

  static bool IsSe(ID id) { return id >= SE_BTN_OK && id <= SE_BOM; }
  static bool IsBgm(ID id) { return id >= BGM_DEFAULT && id <= BGM_CASTLE; }
  // "Sounds/" and the asset's name; empty for SE_ZERO, NUM and any other value.
  static std::string GetResourcePath(ID id);
  // Period of the bouncing logo that goes with a music, in seconds.
  static float GetLogoActionTime(ID bgm);
};

}  // namespace gw
