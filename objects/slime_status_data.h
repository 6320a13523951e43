#pragma once
// The slime's life, walking speed, jump power and the parameters of its escape jump out of a
// monster.
#include "core/slime_id.h"

namespace gw {

struct SlimeStatusData {
  int mCurrentLife = 5;
  int mMaxLife = 5;
  float mMoveSpeed = 5.0f;
  float mJumpPower = 12.2f;
  bool mParasiteEscapeLeftFlg = false;
  float mParasiteEscapeJumpPower = 12.2f;
  float mParasiteEscapeBlowX = 0.0f;
  float mParasiteEscapeOffsetX = 0.0f;
  float mParasiteEscapeOffsetY = 0.5f;
  bool mParasiteEscapeShakeFlg = false;

  void InitSlimeStatusData(SlimeId::ID id) {
    mMaxLife = mCurrentLife = SlimeId::GetStatusLife(id);
    mMoveSpeed = SlimeId::GetStatusMove(id) * 0.4f + 3.4f;
    mJumpPower = SlimeId::GetStatusJump(id) * 0.5f + 10.2f;
    InitParasiteEscapeInfo(false);
  }
  void InitParasiteEscapeInfo(bool leftFlg) {
    mParasiteEscapeLeftFlg = leftFlg;
    mParasiteEscapeJumpPower = mJumpPower;
    mParasiteEscapeBlowX = 0.0f;
    mParasiteEscapeOffsetX = 0.0f;
    mParasiteEscapeOffsetY = 0.5f;
    mParasiteEscapeShakeFlg = false;
  }
};

}  // namespace gw
