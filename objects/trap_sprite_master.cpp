/*
 * Finds a trap picture by kind and frame, keeping a pointer to each loaded sheet.
 */
#include "objects/trap_sprite_master.h"

#include <string>

namespace gw {

std::map<TrapId::ID, const std::vector<const engine::Sprite*>*> TrapSpriteMaster::SPRITE_MAP;

const engine::Sprite* TrapSpriteMaster::GetSprite(TrapId::ID id, int index) {
  auto it = SPRITE_MAP.find(id);
  if (it == SPRITE_MAP.end()) {
    const std::string path = std::string("Sprites/Trap/") + std::string(TrapId::GetFileName(id));
    it = SPRITE_MAP.emplace(id, &engine::LoadSprites(path)).first;
  }
  const auto& list = *it->second;
  if (list.empty()) return nullptr;
  // Tested before the cast, which would make -1 a huge index; with six frames, 6 and -1 both give
  // frame 0.
  if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace gw
