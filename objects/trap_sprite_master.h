#pragma once
// The trap sheets under "Sprites/Trap/" (the star's six frames), each loaded on first use of
// its kind and kept for the run.
#include <map>
#include <vector>

#include "engine/sprite.h"
#include "objects/trap_id.h"

namespace gw {

class TrapSpriteMaster {
 public:
  // Element index of the kind's sheet; element 0 for an index outside it; nullptr when the
  // sheet is missing or empty.
  static const engine::Sprite* GetSprite(TrapId::ID id, int index);

 private:
  static std::map<TrapId::ID, const std::vector<const engine::Sprite*>*> SPRITE_MAP;
};

}  // namespace gw
