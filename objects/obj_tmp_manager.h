#pragma once
// The five object pools that all rooms share. A pool is the set of (inactive) children of its
// pool parent; an empty pool makes a new copy of its template. Pools never shrink.
#include "engine/component.h"

namespace engine {
class Object;
}

namespace gw {

class Block;
class Needle;
class TrapFlag;
class MonsterGeneral;
class TrapGeneral;

class ObjTmpManager : public engine::ComponentOf<ObjTmpManager> {
 public:
  Block* BASE_BLOCK = nullptr;
  Needle* BASE_NEEDLE = nullptr;
  TrapFlag* BASE_TRAP_FLAG = nullptr;
  MonsterGeneral* BASE_MNS_GENERAL = nullptr;
  TrapGeneral* BASE_TRAP_GENERAL = nullptr;
  engine::Object* BLOCK_GROUP = nullptr;
  engine::Object* NEEDLE_GROUP = nullptr;
  engine::Object* TRAP_FLAG_GROUP = nullptr;
  engine::Object* MNS_GENERAL_GROUP = nullptr;
  engine::Object* TRAP_GENERAL_GROUP = nullptr;

  // A free object, activated; the caller must put it under its new parent at once. nullptr
  // only when the kind has no template.
  Block* GetFreeBlock();
  Needle* GetFreeNeedle();
  TrapFlag* GetFreeTrapFlag();
  MonsterGeneral* GetFreeMnsGeneral();
  TrapGeneral* GetFreeTrapGeneral();

  // Back under the pool parent (keeping its world position), switched off.
  void ReleaseBlock(Block& block);
  void ReleaseNeedle(Needle& needle);
  void ReleaseTrapFlag(TrapFlag& flag);
  void ReleaseMnsGeneral(MonsterGeneral& mns);
  void ReleaseTrapGeneral(TrapGeneral& trap);

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace gw
