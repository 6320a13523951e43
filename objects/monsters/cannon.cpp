/*
 * Moves the cannon along its range by itself or by the slime's input, and sets the jump that fires
 * the slime out. Facing ties these together: steering and patrol both set it, and the shot goes to
 * that side. A patrol after the slime leaves therefore carries on in the direction last steered.
 */
#include "objects/monsters/cannon.h"

#include "objects/monster_general.h"
#include "objects/slime_status_data.h"
#include "present/audio_manager.h"

namespace gw {
namespace {

class Cannon final : public MonsterKind {
 public:
  void Init(MonsterGeneral& m) const override { m.ChangePic(0, false); }

  // mTmpValue1: the pause left at an end of the patrol.
  void Update(MonsterGeneral& m, float deltaTime, bool parasite) const override {
    // The pause also runs down while the slime steers, though it holds back only the patrol.
    if (m.mTmpValue1 > 0) m.mTmpValue1 -= deltaTime;
    if (parasite) {
      if (m.mParasiteInputDir == Direction::RIGHT) {
        m.SetLeftFlg(false, false);
        m.AddPosX(1.5f * deltaTime);
        if (m.GetPosX() > m.mMaxX) m.SetPosX(m.mMaxX);
      } else if (m.mParasiteInputDir == Direction::LEFT) {
        m.SetLeftFlg(true, false);
        m.AddPosX(-1.5f * deltaTime);
        if (m.GetPosX() < m.mMinX) m.SetPosX(m.mMinX);
      }
    } else if (m.mTmpValue1 <= 0) {
      Patrol(m, deltaTime);
    }
    if (m.mPicChangeCount <= 0) {
      m.mPicChangeCount = 0.15f;
      m.mPicIndex = m.mPicIndex == 0 ? 1 : 0;
      // Two frames alternate, shifted by 2 for the slanted barrel and by 5 with the slime inside:
      // frame 1 with both becomes 8.
      m.ChangePic(m.mPicIndex + (m.OPTION_1 == 1 ? 2 : 0) + (parasite ? 5 : 0), false);
    }
  }

  // OPTION_1 the barrel (0 up, 1 slanted), OPTION_2 the sideways blow, OPTION_3 the power.
  void FinishParasite(MonsterGeneral& m, SlimeStatusData& slimeSt) const override {
    // Any other barrel number keeps the offsets already reset by SubFinishParasiteAction.
    if (m.OPTION_1 == 1) {
      slimeSt.mParasiteEscapeOffsetX = m.mLeftFlg ? -0.75f : 0.75f;
      slimeSt.mParasiteEscapeOffsetY = 0.75f;
    } else if (m.OPTION_1 == 0) {
      slimeSt.mParasiteEscapeOffsetX = 0;
      slimeSt.mParasiteEscapeOffsetY = 1.0f;
    }
    // Options count in hundredths: a blow of 50 gives 8 to the facing side, and a power of 60
    // gives 18.
    slimeSt.mParasiteEscapeBlowX = (m.mLeftFlg ? -16.0f : 16.0f) * m.OPTION_2 * 0.01f;
    slimeSt.mParasiteEscapeJumpPower = m.OPTION_3 * 30 * 0.01f;
    slimeSt.mParasiteEscapeShakeFlg = true;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_BAZOOKA);
  }

 private:
  // At a limit the position is put exactly on it, the cannon turns, and a pause of one second
  // holds it there before it sets off the other way.
  static void Patrol(MonsterGeneral& m, float deltaTime) {
    if (m.mLeftFlg) {
      m.AddPosX(-1.5f * deltaTime);
      if (m.GetPosX() <= m.mMinX) {
        m.SetPosX(m.mMinX);
        m.SetLeftFlg(false, false);
        m.mTmpValue1 = 1.0f;
      }
    } else {
      m.AddPosX(1.5f * deltaTime);
      if (m.GetPosX() >= m.mMaxX) {
        m.SetPosX(m.mMaxX);
        m.SetLeftFlg(true, false);
        m.mTmpValue1 = 1.0f;
      }
    }
  }
};

constexpr NamedValue kBarrelNames[] = {{"up", 0}, {"slant", 1}};
constexpr LegendWord kWords[] = {LegendWord::Number("barrel", "OPTION_1", kBarrelNames),
                                 LegendWord::Number("blow", "OPTION_2"), LegendWord::Number("power", "OPTION_3")};
constexpr Assign kDefaults[] = {{"MOVE_RANGE_LEFT", 2}, {"MOVE_RANGE_RIGHT", 2}, {"OPTION_3", 60}};

}  // namespace

const MonsterKindInfo& CannonKind() {
  static const Cannon behaviour;
  static const MonsterKindInfo info{MonsterId::CANNON, "cannon", "cannon", {kWords, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
