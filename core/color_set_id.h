#pragma once
// The colour sets: eleven fixed palettes and the player's own (ORIGINAL).

namespace gw {

struct ColorSetId {
  // A fixed underlying type: a saved value outside the list is still a valid ID.
  enum ID : int {
    DEFAULT = 0, AQUA = 1, FIRE = 2, WOOD = 3, THUNDER = 4, WHITE = 5,
    FANCY = 6, ICE = 7, CASTLE = 8, DEATH = 9, GAMEBOY = 10, ORIGINAL = 11, NUM = 12
  };

  static constexpr int ColorSetNum() { return NUM; }
};

}  // namespace gw
