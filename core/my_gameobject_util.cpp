/*
 * Changes an object's local transform, whole or by single parts, and passes a report key to its
 * colliders. The partial setters fetch the full vector, overwrite the named parts and store it
 * again, while the full setters write without reading. No state is kept between calls.
 */
#include "core/my_gameobject_util.h"

#include "engine/collider.h"
#include "engine/object.h"

namespace gw {

void MyGameobjectUtil::SetLocalPosition(engine::Object* target, float posX, float posY, float posZ) {
  if (target) target->SetLocalPosition({posX, posY, posZ});
}

// The engine setter takes a whole vector, hence the read first: (1, 2, -5) set to 7, 8 becomes (7,
// 8, -5).
void MyGameobjectUtil::SetLocalPositionXY(engine::Object* target, float posX, float posY) {
  if (!target) return;
  engine::Vec3 p = target->GetLocalPosition();
  p.x = posX;
  p.y = posY;
  target->SetLocalPosition(p);
}

void MyGameobjectUtil::SetLocalPositionX(engine::Object* target, float posX) {
  if (!target) return;
  engine::Vec3 p = target->GetLocalPosition();
  p.x = posX;
  target->SetLocalPosition(p);
}

void MyGameobjectUtil::SetLocalPositionY(engine::Object* target, float posY) {
  if (!target) return;
  engine::Vec3 p = target->GetLocalPosition();
  p.y = posY;
  target->SetLocalPosition(p);
}

void MyGameobjectUtil::SetLocalPositionZ(engine::Object* target, float posZ) {
  if (!target) return;
  engine::Vec3 p = target->GetLocalPosition();
  p.z = posZ;
  target->SetLocalPosition(p);
}

// Replaces all three angles at once; use the single-axis versions below to leave the others as
// they are.
void MyGameobjectUtil::SetLocalEuler(engine::Object* target, float degX, float degY, float degZ) {
  if (target) target->SetLocalEuler({degX, degY, degZ});
}

void MyGameobjectUtil::SetLocalEulerX(engine::Object* target, float deg) {
  if (!target) return;
  engine::Vec3 e = target->GetLocalEuler();
  e.x = deg;
  target->SetLocalEuler(e);
}

void MyGameobjectUtil::SetLocalEulerY(engine::Object* target, float deg) {
  if (!target) return;
  engine::Vec3 e = target->GetLocalEuler();
  e.y = deg;
  target->SetLocalEuler(e);
}

void MyGameobjectUtil::SetLocalEulerZ(engine::Object* target, float deg) {
  if (!target) return;
  engine::Vec3 e = target->GetLocalEuler();
  e.z = deg;
  target->SetLocalEuler(e);
}

void MyGameobjectUtil::SetLocalScale(engine::Object* target, float scaleX, float scaleY, float scaleZ) {
  if (target) target->SetLocalScale({scaleX, scaleY, scaleZ});
}

// Width and height change together in one write, and the z scale stays as read.
void MyGameobjectUtil::SetLocalScaleXY(engine::Object* target, float scaleX, float scaleY) {
  if (!target) return;
  engine::Vec3 s = target->GetLocalScale();
  s.x = scaleX;
  s.y = scaleY;
  target->SetLocalScale(s);
}

void MyGameobjectUtil::SetLocalScaleX(engine::Object* target, float scale) {
  if (!target) return;
  engine::Vec3 s = target->GetLocalScale();
  s.x = scale;
  target->SetLocalScale(s);
}

void MyGameobjectUtil::SetLocalScaleY(engine::Object* target, float scale) {
  if (!target) return;
  engine::Vec3 s = target->GetLocalScale();
  s.y = scale;
  target->SetLocalScale(s);
}

// Every collider found gets the same key, whether it sits on the target or on a child. The walk
// goes one level deep, so colliders on grandchildren keep the key they had.
void MyGameobjectUtil::SetReportKey(engine::Object* target, uint64_t key) {
  if (!target) return;
  auto mark = [key](engine::Object& o) {
    // An object may carry several components of different types. The cast gives null for those
    // that are not colliders, which are skipped, and the loop goes on after a match so that a
    // second collider is marked too.
    for (auto& c : o.GetComponents())
      if (auto* box = dynamic_cast<engine::Collider*>(c.get())) box->SetReportKey(key);
  };
  mark(*target);
  for (engine::Object* child : target->GetChildren()) mark(*child);
}

}  // namespace gw
