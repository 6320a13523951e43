/*
 * Alternates a rest with a short attack, and jumps to the other end of the route as each attack
 * begins. One timer, mTmpValue1, counts up through the attack below zero and through the rest
 * above it, so Init must set it before Update runs. All state lives in the MonsterGeneral passed
 * in. Update switches the accent picture, and HasDamage reads that switch.
 */
#include "objects/monsters/wisp.h"

#include <algorithm>
#include <cmath>

#include "objects/monster_general.h"
#include "present/audio_manager.h"

namespace gw {
namespace {

class Wisp final : public MonsterKind {
 public:
  static constexpr float ATTACK_TIME = MonsterGeneral::WISP_ATTACK_TIME;

  // mTmpValue2: the rest; mTmpValue1: the time into it (negative while it attacks).
  void Init(MonsterGeneral& m) const override {
    m.ChangePic(0, false);
    m.SetAccentActive(false);
    m.mTmpValue2 = m.OPTION_1 * 0.1f;
    // OPTION_2 is a percentage of the rest: with OPTION_1 10 and OPTION_2 50 the rest is 1.0 and
    // the timer starts at 0.5.
    m.mTmpValue1 = m.mTmpValue2 * m.OPTION_2 * 0.01f;
  }

  void Update(MonsterGeneral& m, float deltaTime, bool parasite) const override {
    const float rest = m.mTmpValue2;
    m.mTmpValue1 += deltaTime;
    if (m.mTmpValue1 >= rest) {
      // The overshoot is carried into the attack, so the cycle does not drift with the frame rate.
      m.mTmpValue1 = m.mTmpValue1 - rest - ATTACK_TIME;
      Jump(m);
    }
    if (m.mTmpValue1 < 0) {
      // Factor 3.9 keeps k at 3 or less while the timer is negative, giving pictures 19, 18, 17,
      // 18.
      const int k = static_cast<int>(std::floor((m.mTmpValue1 + ATTACK_TIME) / ATTACK_TIME * 3.9f));
      m.mPicIndex = k <= 0 ? 19 : k == 1 ? 18 : 15 + std::min(k, 3);
      m.ChangePic(parasite ? m.mPicIndex - 6 : m.mPicIndex, false);
      m.SetAccentActive(!parasite);
      m.ChangePic(m.mPicIndex + 3, true);
      return;
    }
    m.mPicChangeCount -= deltaTime;
    if (m.mPicChangeCount <= 0) {
      m.mPicChangeCount = 0.3f;
      m.mPicIndex = m.mPicIndex >= 0 && m.mPicIndex <= 2 ? m.mPicIndex + 1 : 0;
      m.ChangePic(parasite ? (m.mPicIndex | 4) : m.mPicIndex, false);
    }
    m.SetAccentActive(false);
  }

  // Its attack hurts while free.
  bool HasDamage(const MonsterGeneral& m) const override { return m.IsAccentActive(); }

 private:
  // Between home and the far point of its ranges; it turns round each time.
  static void Jump(MonsterGeneral& m) {
    // The facing doubles as the place marker: the starting side means home, so it must flip after
    // every jump.
    if (m.mLeftFlg == m.FLG1_LEFT_START) {
      m.SetPosXY(static_cast<float>(m.BASE_POS_X + m.MOVE_RANGE_RIGHT - m.MOVE_RANGE_LEFT),
                 static_cast<float>(m.BASE_POS_Y + m.MOVE_RANGE_TOP - m.MOVE_RANGE_BOTTOM));
    } else {
      m.SetPosXY(static_cast<float>(m.BASE_POS_X), static_cast<float>(m.BASE_POS_Y));
    }
    m.SetLeftFlg(!m.mLeftFlg, false);
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_WISP_MOVE);
  }
};

constexpr LegendWord kWords[] = {LegendWord::Number("rest", "OPTION_1"), LegendWord::Number("phase", "OPTION_2")};
constexpr Assign kDefaults[] = {{"MOVE_RANGE_RIGHT", 3}, {"OPTION_1", 10}};

}  // namespace

const MonsterKindInfo& WispKind() {
  static const Wisp behaviour;
  static const MonsterKindInfo info{MonsterId::WISP, "wisp", "wisp", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
