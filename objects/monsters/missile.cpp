#include "objects/monsters/missile.h"

#include <algorithm>
#include <cmath>

#include "objects/monster_general.h"
#include "present/audio_manager.h"

namespace gw {
namespace {

using Phase = MonsterGeneral::MissilePhase;

class Missile final : public MonsterKind {
 public:
  static constexpr float BORN_TIME = MonsterGeneral::MISSLE_BORN_TIME;
  static constexpr float BOM_TIME = MonsterGeneral::MISSLE_BOM_TIME;
  static constexpr float PIC_INTERVAL = MonsterGeneral::MISSLE_PIC_INTERVAL;

  // mMissilePhase with its timer in mTmpValue2. OPTION_1: the first wait, OPTION_2 the wait
  // between launches (tenths of a second); OPTION_3: the speed in hundredths of the base speed.
  void Init(MonsterGeneral& m) const override {
    m.ChangePic(0, false);
    m.SetAccentActive(false);
    m.mMissilePhase = Phase::FIRST_WAIT;
    m.mTmpValue2 = m.OPTION_1 * 0.1f;
  }

  void Update(MonsterGeneral& m, float deltaTime, bool parasite) const override {
    m.mTmpValue2 = std::max(0.0f, m.mTmpValue2 - deltaTime);
    const int frame = Step(m, deltaTime);
    if (frame == m.mPicIndex && !parasite) return;
    m.mPicIndex = frame;
    m.ChangePic(parasite ? frame + 5 : frame, false);
    if (frame >= 9 && frame <= 11) {
      m.ChangePic(frame + 4, true);
      m.SetAccentActive(true);
    } else {
      m.SetAccentActive(false);
    }
  }

  // Its explosion hurts.
  bool HasDamage(const MonsterGeneral& m) const override { return m.IsAccentActive(); }

  // Only in flight, and not on its last unit of range.
  bool IsAbleParasite(const MonsterGeneral& m) const override {
    if (m.mPicIndex != 2 && m.mPicIndex != 3) return false;
    return m.mLeftFlg ? m.GetPosX() > m.mMinX + 1 : m.GetPosX() < m.mMaxX - 1;
  }

  void FinishParasite(MonsterGeneral& m, SlimeStatusData& /*slimeSt*/) const override {
    Enter(m, Phase::BOM_RELEASE, BOM_TIME);
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_BOM);
  }

 private:
  static void Enter(MonsterGeneral& m, Phase phase, float time) {
    m.mMissilePhase = phase;
    m.mTmpValue2 = time;
  }

  // One step of the phase; returns the frame to show.
  static int Step(MonsterGeneral& m, float deltaTime) {
    const bool timeUp = m.mTmpValue2 <= 0;
    switch (m.mMissilePhase) {
      case Phase::FIRST_WAIT:
      case Phase::RELOAD:
        if (timeUp) Enter(m, Phase::WAIT, m.OPTION_2 * 0.1f);
        return 0;
      case Phase::WAIT:
        if (timeUp) Enter(m, Phase::BORN, BORN_TIME);
        return 0;
      case Phase::BORN:
        if (!timeUp) return 4 + static_cast<int>(std::floor(m.mTmpValue2 * 3 / BORN_TIME));
        Enter(m, Phase::FLY, PIC_INTERVAL);
        m.ReArmCollider();
        return 2;
      case Phase::FLY: return Fly(m, deltaTime);
      case Phase::BOM_END:
      case Phase::BOM_RELEASE: return Explode(m);
    }
    return m.mPicIndex;
  }

  static int Fly(MonsterGeneral& m, float deltaTime) {
    int frame = m.mPicIndex;
    if (m.mTmpValue2 <= 0) {
      m.mTmpValue2 = PIC_INTERVAL;
      frame = m.mPicIndex == 2 ? 3 : 2;
    }
    const float step = m.OPTION_3 * 0.01f * MonsterGeneral::MISSLE_BASE_SPEED * deltaTime;
    m.AddPosX(m.mLeftFlg ? -step : step);
    if ((!m.mLeftFlg && m.GetPosX() >= m.mMaxX) || (m.mLeftFlg && m.GetPosX() <= m.mMinX)) {
      Enter(m, Phase::BOM_END, BOM_TIME);
      AudioManager::Instance().PlayOneShotSe(SoundId::SE_BOM);
    }
    return frame;
  }

  static int Explode(MonsterGeneral& m) {
    int frame = m.mPicIndex;
    if (m.mTmpValue2 > 0) {
      frame = 9 + static_cast<int>(std::floor((1 - m.mTmpValue2 / BOM_TIME) * 3));
    } else {
      Enter(m, Phase::RELOAD, 0);
      m.SetPosXY(static_cast<float>(m.BASE_POS_X), static_cast<float>(m.BASE_POS_Y));
      frame = 0;
    }
    // An explosion at the end of the range re-arms the box all along, so that a slime still
    // inside is hit; one after a release only when it ends.
    if (m.mMissilePhase != Phase::BOM_RELEASE) m.ReArmCollider();
    return frame;
  }
};

constexpr LegendWord kWords[] = {LegendWord::Number("first", "OPTION_1"), LegendWord::Number("wait", "OPTION_2"),
                                 LegendWord::Number("speed", "OPTION_3")};
constexpr Assign kDefaults[] = {{"MOVE_RANGE_RIGHT", 6}, {"OPTION_2", 10}, {"OPTION_3", 20}};

}  // namespace

const MonsterKindInfo& MissileKind() {
  static const Missile behaviour;
  static const MonsterKindInfo info{MonsterId::MISSILE, "missile", "missile", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
