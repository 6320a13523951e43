#pragma once
// The abstract monster: whether the slime is inside it (parasitised) and the steering input it
// gets then, plus the hooks its one concrete class fills in.
#include <string>
#include <string_view>

#include "core/direction.h"
#include "objects/base_obj.h"

namespace gw {

class InputData;
struct SlimeStatusData;

class BaseMonster : public BaseObj {
 public:
  bool mParasiteFlg = false;
  Direction::ID mParasiteInputDir = Direction::ZERO;

  std::string CreateCode() { return SubCreateCode(); }
  // Set up from a monster record, or from the template's values when it is empty.
  // A pooled monster starts afresh whatever it last was: nobody inside it.
  void InitMonster(std::string_view initCode) {
    mParasiteFlg = false;
    mParasiteInputDir = Direction::ZERO;
    SubInitMonster(initCode);
  }
  // Every frame of the room, parasitised or not.
  void UpdateMonster(float deltaTime) { SubUpdateMonster(deltaTime, mParasiteFlg); }
  // Every frame the slime is inside (except the one in which jump is pressed).
  void InputAction(const InputData& inputData);
  void StartParasite();
  // Runs the release action first, which writes the escape parameters into slimeSt.
  void FinishParasite(SlimeStatusData& slimeSt);
  bool IsParasited() const { return mParasiteFlg; }
  bool IsAbleParasite() const { return SubIsAbleParasite(); }
  bool HasDamage() const { return SubHasDamage(); }

 protected:
  virtual std::string SubCreateCode() { return {}; }
  virtual void SubInitMonster(std::string_view /*initCode*/) {}
  virtual void SubUpdateMonster(float /*deltaTime*/, bool /*parasite*/) {}
  virtual void SubInputAction(const InputData& /*inputData*/) {}
  virtual void SubFinishParasiteAction(SlimeStatusData& /*slimeSt*/) {}
  virtual bool SubIsAbleParasite() const { return false; }
  virtual bool SubHasDamage() const { return false; }
};

}  // namespace gw
