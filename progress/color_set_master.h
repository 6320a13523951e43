#pragma once
// The colour sets: back, front and accent colour, how the set's button is drawn, and its music.
#include "core/color_set_id.h"
#include "core/sound_id.h"

namespace gw {

struct ColorSetData {
  ColorSetData(int back, int front, int accent, bool btnColorTypeFlg, SoundId::ID bgm)
      : mBackColorValue(back), mFrontColorValue(front), mAccentColorValue(accent),
        mButtonColorTypeFlg(btnColorTypeFlg), mBgm(bgm) {}

  int mBackColorValue;
  int mFrontColorValue;
  int mAccentColorValue;
  bool mButtonColorTypeFlg;  // true: button in the back colour, label in the front colour
  SoundId::ID mBgm;

  int GetButtonColor() const { return mButtonColorTypeFlg ? mBackColorValue : mFrontColorValue; }
  int GetLabelColor() const { return mButtonColorTypeFlg ? mFrontColorValue : mBackColorValue; }
};

struct ColorSetMaster {
  // An id outside the table gives the DEFAULT set.
  static const ColorSetData& GetColorSetData(ColorSetId::ID id);
};

}  // namespace gw
