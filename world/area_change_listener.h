#pragma once
// Told by the room sensor which room the slime has just entered (the world implements it).

namespace gw {

class RoomManager;

class AreaChangeListener {
 public:
  virtual ~AreaChangeListener() = default;
  virtual void ChangeArea(RoomManager& room) = 0;
};

}  // namespace gw
