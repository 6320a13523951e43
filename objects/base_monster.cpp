/*
 * Turns held keys into a steering direction and switches the parasite state, telling the concrete
 * class through its hooks.
 */
#include "objects/base_monster.h"

#include "objects/slime_status_data.h"
#include "core/input_data.h"

namespace gw {

void BaseMonster::InputAction(const InputData& inputData) {
  const bool left = inputData.IsHoldLeft();
  const bool right = inputData.IsHoldRight();
  // Left and right held together cancel out to ZERO.
  mParasiteInputDir = left && !right ? Direction::LEFT : right && !left ? Direction::RIGHT : Direction::ZERO;
  SubInputAction(inputData);
}

void BaseMonster::StartParasite() {
  mParasiteFlg = true;
  mParasiteInputDir = Direction::ZERO;
  // An update of zero length lets the kind react to the new state at once.
  SubUpdateMonster(0, true);
}

void BaseMonster::FinishParasite(SlimeStatusData& slimeSt) {
  SubFinishParasiteAction(slimeSt);
  mParasiteFlg = false;
  mParasiteInputDir = Direction::ZERO;
  SubUpdateMonster(0, false);
}

}  // namespace gw
