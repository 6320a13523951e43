#pragma once
// One room: builds its stage objects from its room code with objects from the shared pools,
// keeps them in one list per kind, advances them while it is the current room, and writes the
// room back into a room code.
#include <string>
#include <vector>

#include "engine/component.h"
#include "objects/slime_listener.h"

namespace gw {

class Block;
class Needle;
class TrapFlag;
class MonsterGeneral;
class TrapGeneral;
class ObjTmpManager;

class RoomManager : public engine::ComponentOf<RoomManager>, public SlimeRoomListener {
 public:
  // Room codes are rarely longer than this; the text is kept in place from build to build.
  static constexpr std::size_t ROOM_CODE_RESERVE = 2048;

  ObjTmpManager* OBJ_TMP_MANAGER = nullptr;
  std::string ROOM_CODE;
  int AREA_X = 0;
  int AREA_Y = 0;
  int RESPAWN_POS_X = 1;
  int RESPAWN_POS_Y = 1;
  std::vector<Block*> mListBlock;
  std::vector<Needle*> mListNeedle;
  std::vector<TrapFlag*> mListTrapFlag;
  std::vector<MonsterGeneral*> mListMnsGeneral;
  std::vector<TrapGeneral*> mListTrapGeneral;

  // Returns the room's objects to the pools and builds the room anew from ROOM_CODE (an empty
  // code becomes "111"). The first build also takes in the objects placed in the room by hand.
  void InitRoom();
  // Blocks, then flags, monsters and star traps.
  void UpdateRoom(float deltaTime);
  // Every flag of the room down at once.
  void ResetFlags();
  // Every star of the room switched off.
  void RemoveStar();
  // The given flag goes up, every other flag of the room goes down.
  void CatchFlag(const TrapFlag& flag) override;
  engine::Object& GetRoomObject() override { return GetObject(); }
  // Writes the room's objects into ROOM_CODE and rebuilds the room from it.
  void CreateRoomCode();

  // How many times the room has been built (the room grid rebuilds as few as it can).
  long GetBuildCount() const { return mBuildCount; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override { ROOM_CODE.reserve(ROOM_CODE_RESERVE); }

 private:
  friend class RoomBuilder;
  void ReleaseAll();
  void AdoptPlacedObjects();

  bool mPlacedObjectsAdopted = false;
  long mBuildCount = 0;
};

}  // namespace gw
