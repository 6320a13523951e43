#pragma once
// What the slime's sensors report to the slime. The slime implements it; the sensors only know
// this interface.

namespace gw {

class TrapFlag;
class BaseMonster;
class TrapGeneral;

class SlimeContacts {
 public:
  virtual ~SlimeContacts() = default;
  virtual void HitNeedle() = 0;
  virtual void HitTrapFlag(TrapFlag& flag) = 0;
  virtual void HitMonster(BaseMonster& mns) = 0;
  virtual void HitTrap(TrapGeneral& trap) = 0;
};

}  // namespace gw
