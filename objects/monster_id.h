#pragma once
#include <string_view>

namespace gw {

// Kind of a monster. The underlying type is fixed so that any number read from a room code can
// be held; ids outside 1-5 show the template picture and do nothing.
struct MonsterId {
  enum ID : int { ZERO = 0, BAT = 1, CANNON = 2, DRILL = 3, WISP = 4, MISSILE = 5, NUM = 6 };

  // Every monster is a MonsterGeneral.
  static bool IsGeneral(ID id) { return id < NUM; }
  // The sheet under "Sprites/Monster/"; "bat" for any id outside 1-5.
  static std::string_view GetFileName(ID id) {
    switch (id) {
      case CANNON: return "cannon";
      case DRILL: return "drill";
      case WISP: return "wisp";
      case MISSILE: return "missile";
      default: return "bat";
    }
  }
};

}  // namespace gw
