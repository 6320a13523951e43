/*
 * Maps between needle sprites and their sheet positions, which are what needle records store; both
 * directions load the shared sheet through CheckSpriteArray first.
 */
#include "objects/needle_sprite_master.h"

namespace gw {

const std::vector<const engine::Sprite*>* NeedleSpriteMaster::msSpriteArray = nullptr;

bool NeedleSpriteMaster::CheckSpriteArray() {
  if (!msSpriteArray) msSpriteArray = &engine::LoadSprites(SHEET_PATH);
  return !msSpriteArray->empty();
}

const engine::Sprite* NeedleSpriteMaster::GetSprite(int index) {
  if (!CheckSpriteArray()) return nullptr;
  if (index < 0 || index >= static_cast<int>(msSpriteArray->size())) index = 0;
  return (*msSpriteArray)[static_cast<std::size_t>(index)];
}

int NeedleSpriteMaster::GetIndex(const engine::Sprite* sprite) {
  if (!sprite || !CheckSpriteArray()) return 0;
  const int i = sprite->indexInSheet;
  // The pointer is compared too, because a sprite of another sheet can carry the same index.
  if (i >= 0 && i < static_cast<int>(msSpriteArray->size()) && (*msSpriteArray)[static_cast<std::size_t>(i)] == sprite)
    return i;
  return 0;
}

}  // namespace gw
