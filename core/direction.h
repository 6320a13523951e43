#pragma once

namespace gw {

// A side or a movement direction; ZERO stands for none.
struct Direction {
  enum ID { ZERO = 0, LEFT = 1, RIGHT = 2, TOP = 3, BOTTOM = 4, NUM = 5 };
};

}  // namespace gw
