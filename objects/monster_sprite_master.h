#pragma once
// The monster sheets under "Sprites/Monster/", one per kind, each loaded on first use of its
// kind and kept for the run.
#include <map>
#include <utility>
#include <vector>

#include "engine/sprite.h"
#include "objects/monster_id.h"

namespace gw {

class MonsterSpriteMaster {
 public:
  // The kind's main sheet, and the sheets drawn under it frame by frame: "<name>_Halo" (the
  // frames grown by two pixels, in the back colour) and "<name>_Rim" (grown by one, accent).
  enum class Layer { MAIN = 0, HALO = 1, RIM = 2 };

  // Element index of the kind's sheet; element 0 for an index outside it; nullptr when the
  // sheet is missing or empty.
  static const engine::Sprite* GetSprite(MonsterId::ID id, int index, Layer layer = Layer::MAIN);

 private:
  static std::map<MonsterId::ID, const std::vector<const engine::Sprite*>*> SPRITE_MAP;
  static std::map<std::pair<MonsterId::ID, Layer>, const std::vector<const engine::Sprite*>*> LAYER_MAP;
};

}  // namespace gw
