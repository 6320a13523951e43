/*
 * Turns sheet positions and special numbers into sprites, and sprites back into positions. The
 * sheet functions first run the matching check, which loads the sheet on demand, then go through
 * Pick or Find; special pictures have their own cache inside GetSpecialSprite.
 */
#include "objects/block_sprite_master.h"

#include <array>
#include <cstdlib>

namespace gw {
namespace {

// The empty test comes first because the fallback to sprite 0 needs an element: with 80 sprites,
// index 80 or -1 gives sprite 0.
const engine::Sprite* Pick(const std::vector<const engine::Sprite*>& list, int index) {
  if (list.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
  return list[static_cast<std::size_t>(index)];
}

// A sprite from another sheet can carry the same index, so the pointer must match too. A result of
// 0 means either the first sprite or not found.
int Find(const std::vector<const engine::Sprite*>& list, const engine::Sprite* sprite) {
  if (!sprite) return 0;
  const int i = sprite->indexInSheet;
  if (i >= 0 && i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)] == sprite) return i;
  return 0;
}

}  // namespace

const std::vector<const engine::Sprite*>* BlockSpriteMaster::msBlockSpriteArray = nullptr;
const std::vector<const engine::Sprite*>* BlockSpriteMaster::msConveyorBeltSpriteArray = nullptr;

// An empty sheet still leaves the pointer set, so it is not loaded again.
bool BlockSpriteMaster::CheckSpriteArray() {
  if (!msBlockSpriteArray) msBlockSpriteArray = &engine::LoadSprites(BLOCK_SHEET_PATH);
  return !msBlockSpriteArray->empty();
}

bool BlockSpriteMaster::CheckConveyorBeltSpriteArray() {
  if (!msConveyorBeltSpriteArray) msConveyorBeltSpriteArray = &engine::LoadSprites(CONVEYOR_BELT_SHEET_PATH);
  return !msConveyorBeltSpriteArray->empty();
}

const engine::Sprite* BlockSpriteMaster::GetSprite(int index) {
  if (!CheckSpriteArray()) return nullptr;
  return Pick(*msBlockSpriteArray, index);
}

int BlockSpriteMaster::GetIndex(const engine::Sprite* sprite) {
  if (!CheckSpriteArray()) return 0;
  return Find(*msBlockSpriteArray, sprite);
}

const engine::Sprite* BlockSpriteMaster::GetConveyorBeltSprite(int index) {
  if (!CheckConveyorBeltSpriteArray()) return nullptr;
  return Pick(*msConveyorBeltSpriteArray, index);
}

int BlockSpriteMaster::GetConveyorBeltIndex(const engine::Sprite* sprite) {
  if (!CheckConveyorBeltSpriteArray()) return 0;
  return Find(*msConveyorBeltSpriteArray, sprite);
}

// The sign is left out of the padding: 7 gives 07, -7 gives -07 and 123 stays 123.
std::string BlockSpriteMaster::GetSpecialSpritePath(int number) {
  std::string digits = std::to_string(std::abs(static_cast<long>(number)));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return std::string("Sprites/SpecialBlock/SpecialBlock_") + (number < 0 ? "-" : "") + digits;
}

const engine::Sprite* BlockSpriteMaster::GetSpecialSprite(int number) {
  static std::array<const engine::Sprite*, 100> sprites{};
  // Kept apart from the sprites because a missing picture is remembered as nullptr, which alone
  // would look like a number not yet tried.
  static std::array<bool, 100> looked{};
  if (number < 0 || number >= 100) return engine::LoadSprite(GetSpecialSpritePath(number));
  const auto i = static_cast<std::size_t>(number);
  if (!looked[i]) {
    looked[i] = true;
    sprites[i] = engine::LoadSprite(GetSpecialSpritePath(number));
  }
  return sprites[i];
}

}  // namespace gw
