/*
 * Assembles one room and its trigger box; the room is not built yet, as that takes an area, a code
 * and InitRoom.
 */
#include "world/room_template.h"

#include "core/game_const.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "world/room_manager.h"

namespace gw {

RoomManager* BuildRoomTemplate(engine::Scene& scene, engine::Object* parent, ObjTmpManager* pools) {
  engine::Object* roomObj = scene.CreateObject("Room", parent);
  auto* room = roomObj->AddComponent<RoomManager>();
  room->OBJ_TMP_MANAGER = pools;
  engine::Object* box = scene.CreateObject("RoomCollider", roomObj);
  box->SetTag("Room");
  // The box is scaled, not the room, whose scale would pass to the stage objects under it.
  box->SetLocalScale({GameConst::ROOM_WIDTH, GameConst::ROOM_HEIGHT, 1});
  box->AddComponent<engine::Collider>(engine::Rect{0, 0, 1, 1}, false);
  return room;
}

}  // namespace gw
