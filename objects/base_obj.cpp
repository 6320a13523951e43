/*
 * Passes updates and positions on to the engine object that carries this component. Each position
 * change reads the local position, replaces one axis and writes the vector back.
 */
#include "objects/base_obj.h"

#include "engine/object.h"

namespace gw {

// An object switched on here still counts as disabled in IsObjEnable while one of its parents is
// off.
void BaseObj::SetObjEnable(bool flg) { GetObject().SetActive(flg); }

bool BaseObj::IsObjEnable() const { return GetObject().IsActiveInHierarchy(); }

void BaseObj::UpdateObj(float deltaTime) {
  // Asked on every call, so switching off a parent stops this update too.
  if (IsObjEnable()) SubUpdate(deltaTime);
}

void BaseObj::UpdateObjBySec() {
  if (IsObjEnable()) SubUpdateBySec();
}

float BaseObj::GetPosX() const { return GetObject().GetLocalPosition().x; }
float BaseObj::GetPosY() const { return GetObject().GetLocalPosition().y; }

void BaseObj::SetPosX(float x) {
  const engine::Vec3& p = GetObject().GetLocalPosition();
  GetObject().SetLocalPosition({x, p.y, 0});
}

void BaseObj::SetPosY(float y) {
  const engine::Vec3& p = GetObject().GetLocalPosition();
  GetObject().SetLocalPosition({p.x, y, 0});
}

void BaseObj::AddPosX(float addX) {
  const engine::Vec3& p = GetObject().GetLocalPosition();
  GetObject().SetLocalPosition({p.x + addX, p.y, 0});
}

void BaseObj::AddPosY(float addY) {
  const engine::Vec3& p = GetObject().GetLocalPosition();
  GetObject().SetLocalPosition({p.x, p.y + addY, 0});
}

}  // namespace gw
