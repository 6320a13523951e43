#pragma once
#include <string_view>

namespace gw {

// Kind of a trap object; the star is the only one. The underlying type is fixed so that any
// number read from a room code can be held.
struct TrapId {
  enum ID : int { ZERO = 0, STAR = 1, NUM = 2 };

  // Every trap is a TrapGeneral.
  static bool IsGeneral(ID /*id*/) { return true; }
  // The sheet under "Sprites/Trap/" (its kind's, objects/trap_registry.h); the first kind's for
  // an id no kind has.
  static std::string_view GetFileName(ID id);
};

}  // namespace gw
