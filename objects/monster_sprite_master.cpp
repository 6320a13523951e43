/*
 * Finds a monster's sprite by kind, layer and frame, loading a sheet when it is first asked for.
 * Main sheets and under-layers have separate maps, which keep pointers to the loaded lists, so
 * those lists must stay in place.
 */
#include "objects/monster_sprite_master.h"

#include <string>

namespace gw {

std::map<MonsterId::ID, const std::vector<const engine::Sprite*>*> MonsterSpriteMaster::SPRITE_MAP;

std::map<std::pair<MonsterId::ID, MonsterSpriteMaster::Layer>, const std::vector<const engine::Sprite*>*>
    MonsterSpriteMaster::LAYER_MAP;

const engine::Sprite* MonsterSpriteMaster::GetSprite(MonsterId::ID id, int index, Layer layer) {
  const std::vector<const engine::Sprite*>* sheet = nullptr;
  if (layer == Layer::MAIN) {
    auto it = SPRITE_MAP.find(id);
    if (it == SPRITE_MAP.end()) {
      const std::string path = std::string("Sprites/Monster/") + std::string(MonsterId::GetFileName(id));
      it = SPRITE_MAP.emplace(id, &engine::LoadSprites(path)).first;
    }
    sheet = it->second;
  } else {
    const auto key = std::make_pair(id, layer);
    auto it = LAYER_MAP.find(key);
    if (it == LAYER_MAP.end()) {
      const std::string path = std::string("Sprites/Monster/") + std::string(MonsterId::GetFileName(id)) +
                               (layer == Layer::HALO ? "_Halo" : "_Rim");
      it = LAYER_MAP.emplace(key, &engine::LoadSprites(path)).first;
    }
    sheet = it->second;
  }
  const auto& list = *sheet;
  // Must come before the index is corrected, because element 0 does not exist in an empty sheet.
  // With ten sprites, index 12 gives element 0.
  if (list.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace gw
