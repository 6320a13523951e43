#pragma once

namespace gw {

// Kind of a stage object; the value leads every object record of a room code.
struct ObjTypeId {
  enum ID { ZERO = 0, SLIME = 1, BLOCK = 2, TRAP_FLAG = 3, NEEDLE = 4, MONSTER = 5, TRAP = 6, NUM = 7 };
};

}  // namespace gw
