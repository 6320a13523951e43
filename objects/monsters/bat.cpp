/*
 * Flies the bat to and fro between its side limits while it drifts up, or down when the slime is
 * inside. Position and facing live in the MonsterGeneral passed in.
 */
#include "objects/monsters/bat.h"

#include "objects/monster_general.h"

namespace gw {
namespace {

class Bat final : public MonsterKind {
 public:
  void Init(MonsterGeneral& m) const override { m.ChangePic(0, false); }

  void Update(MonsterGeneral& m, float deltaTime, bool parasite) const override {
    float speed = parasite ? 1.5f : 2.0f;
    if (parasite && m.mParasiteInputDir != Direction::ZERO) {
      const Direction::ID facing = m.mLeftFlg ? Direction::LEFT : Direction::RIGHT;
      // Steering changes the pace but not the direction: 1.5 becomes 2.25 when pushing the way it
      // faces, otherwise 0.75.
      speed *= m.mParasiteInputDir == facing ? 1.5f : 0.5f;
    }
    if (m.mLeftFlg) {
      m.AddPosX(-speed * deltaTime);
      if (m.GetPosX() <= m.mMinX) {
        m.SetPosX(m.mMinX);
        m.SetLeftFlg(false, false);
      }
    } else {
      m.AddPosX(speed * deltaTime);
      if (m.GetPosX() >= m.mMaxX) {
        m.SetPosX(m.mMaxX);
        m.SetLeftFlg(true, false);
      }
    }
    m.AddPosY((parasite ? -0.5f : 0.5f) * deltaTime);
    if (m.GetPosY() > m.mMaxY) m.SetPosY(m.mMaxY);
    else if (m.GetPosY() < m.mMinY) m.SetPosY(m.mMinY);
    if (m.mPicChangeCount <= 0) {
      m.mPicChangeCount = parasite ? 0.125f : 0.1f;
      // Frames run 0 to 3 and round again; with the slime inside the same cycle shows 5 to 8.
      m.mPicIndex = m.mPicIndex >= 3 || m.mPicIndex < 0 ? 0 : m.mPicIndex + 1;
      m.ChangePic(parasite ? m.mPicIndex + 5 : m.mPicIndex, false);
    }
  }

  void FinishParasite(MonsterGeneral& m, SlimeStatusData& slimeSt) const override {
    m.AddPosY(-0.5f);
    MonsterKind::FinishParasite(m, slimeSt);
  }
};

constexpr Assign kDefaults[] = {{"MOVE_RANGE_LEFT", 2}, {"MOVE_RANGE_RIGHT", 2}};

}  // namespace

const MonsterKindInfo& BatKind() {
  // The info holds a reference to the behaviour, so both must be static.
  static const Bat behaviour;
  static const MonsterKindInfo info{MonsterId::BAT, "bat", "bat", {{}, kDefaults}, behaviour};
  return info;
}

}  // namespace gw
