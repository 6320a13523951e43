#pragma once

namespace gw {

// Kind of a block. The underlying type is fixed so that any number read from a room code can
// be held (unknown kinds behave like NORMAL).
struct BlockTypeId {
  enum ID : int {
    ZERO = 0,
    NORMAL = 1,
    MOVE_CONSTANT_SPEED = 2,
    MOVE_ROTATION = 3,
    BLINK = 4,
    LIFT = 5,
    CONVEYOR_BELT = 6,
    SPECIAL = 7,
    ONOFF = 8,
    NUM = 9
  };
};

}  // namespace gw
