#pragma once
// What the slime tells the world it plays in and the room it stands in. The world sits above
// the stage objects, so the slime reaches it through this port (as the world reaches the menus
// through WorldHooks); WorldManager and RoomManager implement it, tests may wire a recorder.
#include "core/direction.h"

namespace engine {
class Object;
}

namespace gw {

class TrapFlag;
class TrapGeneral;

class SlimeWorldListener {
 public:
  virtual ~SlimeWorldListener() = default;
  // The slime has died (a needle, or a monster that hurts).
  virtual void DeathProcess() = 0;
  // The slime has touched a flag / a star trap.
  virtual void CatchFlag(TrapFlag& flag) = 0;
  virtual void CatchTrap(TrapGeneral& trap) = 0;
  // The slime has taken over a monster.
  virtual void DoZoomToSlime() = 0;
  // A monster's escape jump shakes the view.
  virtual void DoShake(float shakeTime, Direction::ID shakeDir, float shakeSize) = 0;
};

class SlimeRoomListener {
 public:
  virtual ~SlimeRoomListener() = default;
  // The room's object: the slime's parent while it walks or jumps in the room.
  virtual engine::Object& GetRoomObject() = 0;
  // The given flag goes up, every other flag of the room goes down.
  virtual void CatchFlag(const TrapFlag& flag) = 0;
};

}  // namespace gw
