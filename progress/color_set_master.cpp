/*
 * Looks up a colour set in a fixed table built on the first call, and hands out references that
 * stay valid for the rest of the run.
 */
#include "progress/color_set_master.h"

namespace gw {

const ColorSetData& ColorSetMaster::GetColorSetData(ColorSetId::ID id) {
  // Rows are found by position, so they must follow the order of ColorSetId. Colours are
  // 1RRRGGGBBB: 1000162232 is red 0, green 162, blue 232.
  static const ColorSetData DATA_MAP[ColorSetId::NUM] = {
      {1035031032, 1255255255, 1255000000, false, SoundId::BGM_DEFAULT},
      {1000162232, 1220255255, 1255127039, true, SoundId::BGM_AQUA},
      {1005005005, 1250090000, 1255255000, false, SoundId::BGM_FIRE},
      {1052040027, 1000255000, 1255000000, false, SoundId::BGM_WOOD},
      {1000026051, 1255255000, 1255000000, false, SoundId::BGM_THUNDER},
      {1128128128, 1255255255, 1255127039, false, SoundId::BGM_WHITE},
      {1255153204, 1255255255, 1153217234, true, SoundId::BGM_FANCY},
      {1000000000, 1128255255, 1255000255, false, SoundId::BGM_ICE},
      {1255201014, 1000000000, 1255000000, true, SoundId::BGM_CASTLE},
      {1200000000, 1000000000, 1255255255, true, SoundId::BGM_DEATH},
      {1066081044, 1191207143, 1100120060, true, SoundId::BGM_GAMEBOY},
      {1000000000, 1255255255, 1255000000, false, SoundId::BGM_DEFAULT},
  };
  if (id < 0 || id >= ColorSetId::NUM) return DATA_MAP[ColorSetId::DEFAULT];
  return DATA_MAP[id];
}

}  // namespace gw
