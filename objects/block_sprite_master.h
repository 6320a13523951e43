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
  // Cells of the block sheet that no record picks: the marks the game lays over blocks of
  // the kinds that are not plain ground. A rim is a frame drawn sliced over the whole block
  // (its corners, this many pixels square, at the block's corners; its sides repeat), in two
  // layers: the cut, drawn in the back colour, and the mark over it, in the accent colour.
  // Arrows sit at a lift's middle, each with its cut.
  struct Mark {
    static constexpr int MOVE_RIM = 58;  // moving blocks and lifts: two rails
    static constexpr int MOVE_RIM_CUT = 59;
    static constexpr int MOVE_RIM_BORDER = 6;
    static constexpr int BLINK_RIM = 60;  // blinking blocks: a dashed band
    static constexpr int BLINK_RIM_CUT = 61;
    static constexpr int BLINK_RIM_BORDER = 6;
    static constexpr int ONOFF_RIM = 62;  // on/off blocks: a thick band
    static constexpr int ONOFF_RIM_CUT = 63;
    static constexpr int ONOFF_RIM_BORDER = 6;
    static constexpr int ARROW = 64;  // + 0..7: right, up-right, up, ... down-right
    static constexpr int ARROW_CUT = 72;
  };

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
