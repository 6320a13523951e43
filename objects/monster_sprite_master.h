#pragma once
// The monster sheets under "Sprites/Monster/", one per kind, each loaded on first use of its
// kind and kept for the run.
#include <map>
#include <vector>

#include "engine/sprite.h"
#include "objects/monster_id.h"

namespace gw {

class MonsterSpriteMaster {
 public:
  // Element index of the kind's sheet; element 0 for an index outside it; nullptr when the
  // sheet is missing or empty.
  static const engine::Sprite* GetSprite(MonsterId::ID id, int index);

 private:
  static std::map<MonsterId::ID, const std::vector<const engine::Sprite*>*> SPRITE_MAP;
};

}  // namespace gw
