#pragma once
#include <string_view>

namespace gw {

// Kind of a monster (the kinds themselves: objects/monster_registry.h). The underlying type is fixed so that any number read from a room code can
// be held; ids outside 1-5 show the template picture and do nothing.
struct MonsterId {
  enum ID : int { ZERO = 0, BAT = 1, CANNON = 2, DRILL = 3, WISP = 4, MISSILE = 5, NUM = 6 };

  // Every monster is a MonsterGeneral.
  static bool IsGeneral(ID id) { return id < NUM; }
  // The sheet under "Sprites/Monster/" (its kind's, objects/monster_registry.h); the first
  // kind's for an id no kind has.
  static std::string_view GetFileName(ID id);
};

}  // namespace gw
