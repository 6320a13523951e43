#pragma once
// The needle sheet: main pictures first, the accent picture of main picture n at n + 10.
// Loaded on first use and kept for the run.
#include <vector>

#include "engine/sprite.h"

namespace gw {

class NeedleSpriteMaster {
 public:
  static constexpr const char* SHEET_PATH = "Sprites/needle_chip_22x22";
  static constexpr int ACCENT_OFFSET = 10;

  // The sprite at index; sprite 0 for an index outside the sheet; nullptr when the sheet is
  // missing or empty.
  static const engine::Sprite* GetSprite(int index);
  // The position of the sprite in the sheet; 0 when it is not there.
  static int GetIndex(const engine::Sprite* sprite);
  // Load the sheet if needed; true when it holds sprites.
  static bool CheckSpriteArray();

 private:
  static const std::vector<const engine::Sprite*>* msSpriteArray;
};

}  // namespace gw
