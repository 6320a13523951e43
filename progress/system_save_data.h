#pragma once
// Settings and counters, kept in the system save file.
#include <cstdint>

#include "core/color_set_id.h"
#include "core/slime_id.h"

namespace gw {

struct SystemSaveData {
  static constexpr int32_t DEFAULT_SE_VOLUME = 5;
  static constexpr int32_t DEFAULT_BGM_VOLUME = 5;
  static constexpr int32_t DEFAULT_BACK_COLOR_VALUE = 1000000000;
  static constexpr int32_t DEFAULT_FRONT_COLOR_VALUE = 1255255255;
  static constexpr int32_t DEFAULT_ACCENT_COLOR_VALUE = 1255000000;

  // 1 = English, 2 = Japanese, anything else = follow the system language.
  int32_t mLanguageValue = 0;
  int32_t mVolumeSe = DEFAULT_SE_VOLUME;    // 0–10
  int32_t mVolumeBgm = DEFAULT_BGM_VOLUME;  // 0–10
  int32_t mSlimeId = SlimeId::STANDARD;
  int32_t mColorSet = ColorSetId::DEFAULT;
  int32_t mMyColorBack = DEFAULT_BACK_COLOR_VALUE;  // colour values 1RRRGGGBBB of the custom set
  int32_t mMyColorFront = DEFAULT_FRONT_COLOR_VALUE;
  int32_t mMyColorAccent = DEFAULT_ACCENT_COLOR_VALUE;
  int32_t mMyBgmColorSet = ColorSetId::DEFAULT;  // whose music the custom set plays
  int32_t mTotalPlayTime = 0;                    // seconds
  int32_t mAdClearCount = 0;
  int32_t mAdStarCount = 0;
  int32_t mAdInterCount = 0;
  int32_t mDeathCount = 0;

  void InitSystemSaveData() { *this = SystemSaveData{}; }

  SlimeId::ID GetSlimeId() const { return static_cast<SlimeId::ID>(mSlimeId); }
  void SetSlimeId(SlimeId::ID id) { mSlimeId = id; }
  ColorSetId::ID GetColorSet() const { return static_cast<ColorSetId::ID>(mColorSet); }
  void SetColorSet(ColorSetId::ID id) { mColorSet = id; }
  ColorSetId::ID GetMyBgmColorSet() const { return static_cast<ColorSetId::ID>(mMyBgmColorSet); }
  void SetMyBgmColorSet(ColorSetId::ID id) { mMyBgmColorSet = id; }

  friend bool operator==(const SystemSaveData&, const SystemSaveData&) = default;
};

}  // namespace gw
