#pragma once
// The base of every stage object (slime, blocks, needles, monsters, flags, star traps): a fixed
// set of behaviour hooks, an update that runs only while the object is active, a facing and a
// position read and written in the frame of the object's parent.
//
// The public operations are not virtual; each calls its Sub hook, which the kinds override.
#include "engine/component.h"

namespace gw {

class BaseObj : public engine::Component {
 public:
  void InitBaseObj() { SubInit(); }

  // Switches the object (with everything below it) on or off.
  void SetObjEnable(bool flg);
  // The object and every parent are active.
  bool IsObjEnable() const;

  // Runs SubUpdate / SubUpdateBySec only while IsObjEnable().
  void UpdateObj(float deltaTime);
  void UpdateObjBySec();

  // flg true = facing left; init forces the hook to redraw even when the facing stays.
  void SetLeftFlg(bool flg, bool init) { SubSetLeftFlg(flg, init); }
  bool IsLeft() const { return SubIsLeft(); }

  // Local position, in the parent's frame.
  float GetPosX() const;
  float GetPosY() const;
  // These set the local depth to 0.
  void SetPosX(float x);
  void SetPosY(float y);
  void SetPosXY(float x, float y) {
    SetPosX(x);
    SetPosY(y);
  }
  void AddPosX(float addX);
  void AddPosY(float addY);

 protected:
  virtual void SubAwake() {}
  virtual void SubStart() {}
  virtual void SubInit() {}
  virtual void SubUpdate(float /*deltaTime*/) {}
  virtual void SubUpdateBySec() {}
  virtual void SubSetLeftFlg(bool /*flg*/, bool /*init*/) {}
  virtual bool SubIsLeft() const { return false; }

  void Awake() final { SubAwake(); }
  void Start() final { SubStart(); }
};

}  // namespace gw
