/*
 * Lends out and takes back stage objects, so that rooms can reuse them. The public methods only
 * pair a pool parent with its template; GetFree and Release do the work. Being a child of the pool
 * parent is the sole mark of a free object, and no other list is kept.
 */
#include "objects/obj_tmp_manager.h"

#include "engine/object.h"
#include "engine/scene.h"
#include "objects/block.h"
#include "objects/monster_general.h"
#include "objects/needle.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"

namespace gw {
namespace {

template <class T>
T* GetFree(engine::Object* group, T* base) {
  if (group) {
    for (engine::Object* child : group->GetChildren()) {
      // The object found stays in the pool until the caller moves it, so a second request before
      // that would return the same one.
      if (T* found = child->GetComponent<T>()) {
        child->SetActive(true);
        return found;
      }
    }
  }
  if (!base) return nullptr;
  engine::Object& original = base->GetObject();
  // The copy is made without a parent, away from the switched-off templates, and its position and
  // rotation are cleared.
  engine::Object* copy = original.GetScene().Instantiate(original, nullptr);
  copy->SetLocalPosition({0, 0, 0});
  copy->SetLocalEuler({0, 0, 0});
  // Templates are switched off, so the copy has to be switched on here.
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

void Release(engine::Object* group, engine::Object& object) {
  object.SetParent(group, true);
  object.SetActive(false);
}

}  // namespace

Block* ObjTmpManager::GetFreeBlock() { return GetFree(BLOCK_GROUP, BASE_BLOCK); }
Needle* ObjTmpManager::GetFreeNeedle() { return GetFree(NEEDLE_GROUP, BASE_NEEDLE); }
TrapFlag* ObjTmpManager::GetFreeTrapFlag() { return GetFree(TRAP_FLAG_GROUP, BASE_TRAP_FLAG); }
MonsterGeneral* ObjTmpManager::GetFreeMnsGeneral() { return GetFree(MNS_GENERAL_GROUP, BASE_MNS_GENERAL); }
TrapGeneral* ObjTmpManager::GetFreeTrapGeneral() { return GetFree(TRAP_GENERAL_GROUP, BASE_TRAP_GENERAL); }

void ObjTmpManager::ReleaseBlock(Block& block) { Release(BLOCK_GROUP, block.GetObject()); }
void ObjTmpManager::ReleaseNeedle(Needle& needle) { Release(NEEDLE_GROUP, needle.GetObject()); }
void ObjTmpManager::ReleaseTrapFlag(TrapFlag& flag) { Release(TRAP_FLAG_GROUP, flag.GetObject()); }
void ObjTmpManager::ReleaseMnsGeneral(MonsterGeneral& mns) { Release(MNS_GENERAL_GROUP, mns.GetObject()); }
void ObjTmpManager::ReleaseTrapGeneral(TrapGeneral& trap) { Release(TRAP_GENERAL_GROUP, trap.GetObject()); }

// Every template and pool pointer is listed, so that a cloned manager can be pointed at its own
// objects; a new pool needs its two fields added here.
void ObjTmpManager::RemapReferences(const engine::CloneMap& map) {
  map.Fix(BASE_BLOCK);
  map.Fix(BASE_NEEDLE);
  map.Fix(BASE_TRAP_FLAG);
  map.Fix(BASE_MNS_GENERAL);
  map.Fix(BASE_TRAP_GENERAL);
  map.Fix(BLOCK_GROUP);
  map.Fix(NEEDLE_GROUP);
  map.Fix(TRAP_FLAG_GROUP);
  map.Fix(MNS_GENERAL_GROUP);
  map.Fix(TRAP_GENERAL_GROUP);
}

}  // namespace gw
