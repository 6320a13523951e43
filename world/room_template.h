#pragma once
// The room object: a RoomManager with a child trigger box tagged "Room" covering its 14 x 15
// units, so that the slime crossing an edge enters the neighbour's box.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gw {

class ObjTmpManager;
class RoomManager;

RoomManager* BuildRoomTemplate(engine::Scene& scene, engine::Object* parent, ObjTmpManager* pools);

}  // namespace gw
