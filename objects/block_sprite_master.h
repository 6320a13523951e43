#pragma once
// The pictures of blocks: the block sheet, the conveyor belt sheet (16 frames, four per
// direction: 0-3 left, 4-7 right, 8-11 up, 12-15 down) and the special pictures. Sheets are
// loaded on first use and kept for the run.
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace gw {

class BlockSpriteMaster {
 public:
  static constexpr const char* BLOCK_SHEET_PATH = "Sprites/block_chip_22x22";
  static constexpr const char* CONVEYOR_BELT_SHEET_PATH = "Sprites/conveyorbelt_chip_22x22";

  // The sprite at index; sprite 0 for an index outside the sheet; nullptr when the sheet is
  // missing or empty.
  static const engine::Sprite* GetSprite(int index);
  // The position of the sprite in the sheet; 0 when it is not there.
  static int GetIndex(const engine::Sprite* sprite);
  static const engine::Sprite* GetConveyorBeltSprite(int index);
  static int GetConveyorBeltIndex(const engine::Sprite* sprite);
  // Load the sheet if needed; true when it holds sprites.
  static bool CheckSpriteArray();
  static bool CheckConveyorBeltSpriteArray();

  // "Sprites/SpecialBlock/SpecialBlock_" and the number in at least two digits.
  static std::string GetSpecialSpritePath(int number);
  // The special picture of that number, nullptr when it does not exist. Numbers 0-99 are
  // looked up once and remembered.
  static const engine::Sprite* GetSpecialSprite(int number);

 private:
  static const std::vector<const engine::Sprite*>* msBlockSpriteArray;
  static const std::vector<const engine::Sprite*>* msConveyorBeltSpriteArray;
};

}  // namespace gw
