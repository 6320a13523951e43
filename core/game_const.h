/*
 * Holds compile-time sizes and limits for rooms, gravity and the stage grid. MAX_GRAVITY is
 * negative while the acceleration is positive.
 */
#pragma once

namespace gw {

struct GameConst {
  static constexpr float ROOM_WIDTH = 14.0f;
  static constexpr float ROOM_HEIGHT = 15.0f;
  static constexpr float GRAVITY_ACCELERATION = 40.0f;
  static constexpr float MAX_GRAVITY = -14.0f;
  static constexpr int MAX_AREA_X = 5;
  static constexpr int MAX_AREA_Y = 5;
  static constexpr int MAX_STAGE_STAR_NUM = 3;
};

}  // namespace gw
