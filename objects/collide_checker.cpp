/*
 * Turns trigger contacts into calls on the slime or into one remembered block box. CHECK_TARGET
 * picks the reaction and the other box's tag picks the component to look for, which sits on that
 * box's parent.
 */
#include "objects/collide_checker.h"

#include "engine/collider.h"
#include "engine/object.h"
#include "objects/base_monster.h"
#include "objects/block.h"
#include "objects/slime_contacts.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"

namespace gw {
namespace {

template <class T>
T* OnParent(const engine::Collider& box) {
  engine::Object* parent = box.GetObject().GetParent();
  return parent ? parent->GetComponent<T>() : nullptr;
}

}  // namespace

Block* CollideChecker::GetCollideBlock() const { return mBlockCollider ? OnParent<Block>(*mBlockCollider) : nullptr; }

// A copied sensor must point at the copied slime. The interface pointer is cast to its component
// for the map, then cast back.
void CollideChecker::RemapReferences(const engine::CloneMap& map) {
  map.Fix(mBlockCollider);
  // The slime is reached through its interface; the copy map knows it by its component.
  if (auto* slime = dynamic_cast<engine::Component*>(UNIT_SLIME)) {
    map.Fix(slime);
    if (auto* contacts = dynamic_cast<SlimeContacts*>(slime)) UNIT_SLIME = contacts;
  }
}

void CollideChecker::OnTriggerEnter(engine::Collider& other) {
  const std::string& tag = other.GetObject().GetTag();
  switch (CHECK_TARGET) {
    case TRAP:
      if (!UNIT_SLIME) return;
      if (tag == "TrapFlag") {
        if (auto* flag = OnParent<TrapFlag>(other)) UNIT_SLIME->HitTrapFlag(*flag);
      } else if (tag == "Monster") {
        if (auto* mns = OnParent<BaseMonster>(other)) UNIT_SLIME->HitMonster(*mns);
      } else if (tag == "Trap") {
        if (auto* trap = OnParent<TrapGeneral>(other)) UNIT_SLIME->HitTrap(*trap);
      }
      return;
    case NEEDLE:
      if (UNIT_SLIME && tag == "Needle") UNIT_SLIME->HitNeedle();
      return;
    case BLOCK:
      if (tag == "Block" && !mBlockCollider) mBlockCollider = &other;
      return;
    default:
      return;
  }
}

// Takes up a block still being touched after the remembered one was let go.
void CollideChecker::OnTriggerStay(engine::Collider& other) {
  if (CHECK_TARGET == BLOCK && !mBlockCollider && other.GetObject().GetTag() == "Block") mBlockCollider = &other;
}

// Leaving one block box forgets the remembered one even if it was another; OnTriggerStay then
// picks up a box that still overlaps.
void CollideChecker::OnTriggerExit(engine::Collider& other) {
  if (CHECK_TARGET == BLOCK && other.GetObject().GetTag() == "Block") mBlockCollider = nullptr;
}

}  // namespace gw
