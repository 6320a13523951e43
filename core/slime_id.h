#pragma once
// The nine slime kinds, with their names, sprite sheets and status numbers.
#include <string>

namespace gw {

struct SlimeId {
  // A fixed underlying type: a saved value outside the list is still a valid ID.
  enum ID : int { STANDARD = 0, HOP = 1, RAPID = 2, BOX = 3, CREAM = 4, BUG = 5, RABBIT = 6, FROG = 7, CAT = 8, NUM = 9 };

  // A value outside STANDARD..CAT has the empty name, the sheet "Sprites/Slime/Zero" and the
  // status numbers 1, 1, 1.
  static const std::string& GetName(ID id);
  static std::string GetFilePath(ID id);
  static int GetStatusLife(ID id);
  static int GetStatusMove(ID id);
  static int GetStatusJump(ID id);
};

}  // namespace gw
