/*
 * Turns a room code into live objects and back. InitRoom hands the objects of the last build to
 * the pools, then RoomBuilder visits the code's records, takes a pooled object for each one that
 * needs it and enters it in the room's list of its kind. Releasing, updating and switching work
 * from these lists, so an object missing from them is passed over. CreateRoomCode goes the other
 * way: it reads the object tree and ends with a new InitRoom.
 */
#include "world/room_manager.h"

#include <algorithm>

#include "core/my_gameobject_util.h"
#include "engine/object.h"
#include "objects/block.h"
#include "objects/monster_general.h"
#include "objects/needle.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"
#include "objects/code_creator.h"
#include "objects/obj_tmp_manager.h"
#include "stage/room_code.h"

namespace gw {
namespace {

// The trigger step reports boxes by area, then by record within the room's code: the same
// play reports in the same order, whichever pooled object or room object took each part.
uint64_t ReportKey(int areaX, int areaY, int recordIndex) {
  // Y lies above X and X above the record. The bias makes both coordinates positive before the
  // unsigned shift: area (2, -1) gives 4095 in the Y part and 4098 in the X part. Record -1 gives
  // 0, below the numbered records.
  constexpr int kAreaBias = 1 << 12;  // areas beside the stage are negative
  return (static_cast<uint64_t>(areaY + kAreaBias) << 48) | (static_cast<uint64_t>(areaX + kAreaBias) << 32) |
         static_cast<uint64_t>(recordIndex + 1);
}

}  // namespace

// Walks a room code and puts each object under the room or under its group's anchor.
class RoomBuilder : public RoomRecordVisitor {
 public:
  explicit RoomBuilder(RoomManager& room) : mRoom(room), mPools(room.OBJ_TMP_MANAGER) {}

  // The start is no object and takes no record number. A code without this record leaves the
  // values of the last build standing.
  void OnSlimeStart(const SlimeStartRecord& r, const RoomRecordPlace&) override {
    mRoom.RESPAWN_POS_X = r.RESPAWN_POS_X;
    mRoom.RESPAWN_POS_Y = r.RESPAWN_POS_Y;
  }
  // Without pools, or with no block free, the record is passed over and its number goes to the
  // next object placed. The other kinds below work alike.
  void OnBlock(const BlockRecord&, const RoomRecordPlace& place) override {
    if (Block* b = mPools ? mPools->GetFreeBlock() : nullptr) {
      Place(b->GetObject(), place);
      b->InitBlock(place.text);
      mRoom.mListBlock.push_back(b);
    }
  }
  void OnTrapFlag(const TrapFlagRecord&, const RoomRecordPlace& place) override {
    if (TrapFlag* f = mPools ? mPools->GetFreeTrapFlag() : nullptr) {
      Place(f->GetObject(), place);
      f->InitTrapFlag(place.text);
      mRoom.mListTrapFlag.push_back(f);
    }
  }
  void OnNeedle(const NeedleRecord&, const RoomRecordPlace& place) override {
    if (Needle* n = mPools ? mPools->GetFreeNeedle() : nullptr) {
      Place(n->GetObject(), place);
      n->InitNeedle(place.text);
      mRoom.mListNeedle.push_back(n);
    }
  }
  void OnMonster(const MonsterRecord&, const RoomRecordPlace& place) override {
    if (MonsterGeneral* m = mPools ? mPools->GetFreeMnsGeneral() : nullptr) {
      Place(m->GetObject(), place);
      m->InitMonster(place.text);
      mRoom.mListMnsGeneral.push_back(m);
    }
  }
  void OnTrap(const TrapRecord&, const RoomRecordPlace& place) override {
    if (TrapGeneral* t = mPools ? mPools->GetFreeTrapGeneral() : nullptr) {
      Place(t->GetObject(), place);
      t->InitTrap(place.text);
      mRoom.mListTrapGeneral.push_back(t);
    }
  }

 private:
  // The object goes under its parent before it is set up, so that its position is relative to
  // that parent. The first object of a group stands in the room and carries the others.
  void Place(engine::Object& object, const RoomRecordPlace& place) {
    // A new group drops the old anchor, so the group's first placed object goes into the room and
    // becomes the anchor for the ATTACHED records that follow.
    if (place.group != mGroup) {
      mGroup = place.group;
      mAnchor = nullptr;
    }
    engine::Object* parent = place.role == RecordRole::ATTACHED && mAnchor ? mAnchor : &mRoom.GetObject();
    object.SetParent(parent, false);
    if (!mAnchor) mAnchor = &object;
    MyGameobjectUtil::SetReportKey(&object, ReportKey(mRoom.AREA_X, mRoom.AREA_Y, ++mRecordIndex));
  }

  RoomManager& mRoom;
  ObjTmpManager* mPools;
  int mGroup = -1;
  int mRecordIndex = 0;
  engine::Object* mAnchor = nullptr;
};

// Works from the lists, not from the room's children. Without pools the lists are emptied all the
// same and the objects stay under the room.
void RoomManager::ReleaseAll() {
  ObjTmpManager* pools = OBJ_TMP_MANAGER;
  if (pools) {
    for (Block* b : mListBlock) pools->ReleaseBlock(*b);
  }
  mListBlock.clear();
  if (pools) {
    for (Needle* n : mListNeedle) pools->ReleaseNeedle(*n);
  }
  mListNeedle.clear();
  if (pools) {
    for (TrapFlag* f : mListTrapFlag) pools->ReleaseTrapFlag(*f);
  }
  mListTrapFlag.clear();
  if (pools) {
    for (MonsterGeneral* m : mListMnsGeneral) pools->ReleaseMnsGeneral(*m);
  }
  mListMnsGeneral.clear();
  if (pools) {
    for (TrapGeneral* t : mListTrapGeneral) pools->ReleaseTrapGeneral(*t);
  }
  mListTrapGeneral.clear();
}

void RoomManager::AdoptPlacedObjects() {
  const auto& children = GetObject().GetChildren();
  // The room's trigger box is among the children too: it gets a key but joins no list. The empty
  // text passed below stands for the record that a hand-placed object does not have.
  for (std::size_t i = 0; i < children.size(); ++i) {
    engine::Object* child = children[i];
    // Objects placed by hand come after the records, in the order of the room's children.
    MyGameobjectUtil::SetReportKey(child, ReportKey(AREA_X, AREA_Y, -1) + (1u << 24) + i);
    if (auto* b = child->GetComponent<Block>()) {
      b->InitBlock({});
      mListBlock.push_back(b);
    } else if (auto* n = child->GetComponent<Needle>()) {
      n->InitNeedle({});
      mListNeedle.push_back(n);
    } else if (auto* f = child->GetComponent<TrapFlag>()) {
      f->InitTrapFlag({});
      mListTrapFlag.push_back(f);
    } else if (auto* m = child->GetComponent<MonsterGeneral>()) {
      m->InitMonster({});
      mListMnsGeneral.push_back(m);
    } else if (auto* t = child->GetComponent<TrapGeneral>()) {
      t->InitTrap({});
      mListTrapGeneral.push_back(t);
    }
  }
}

void RoomManager::InitRoom() {
  ++mBuildCount;
  // Releasing comes before adopting, or the adopted objects would go straight to the pools.
  // Adopting comes before the records are built, or the new objects would be taken for hand-placed
  // ones and listed twice.
  ReleaseAll();
  if (!mPlacedObjectsAdopted) {
    mPlacedObjectsAdopted = true;
    AdoptPlacedObjects();
  }
  if (ROOM_CODE.empty()) ROOM_CODE = RoomCode::EMPTY_ROOM;
  // The room's own box first: it holds no records.
  MyGameobjectUtil::SetReportKey(&GetObject(), ReportKey(AREA_X, AREA_Y, -1));
  // A new builder for each build starts the group and record numbers over, so the same code gets
  // the same keys.
  RoomBuilder builder(*this);
  ForEachRoomRecord(ROOM_CODE, builder);
}

void RoomManager::UpdateRoom(float deltaTime) {
  for (Block* b : mListBlock) b->UpdateObj(deltaTime);
  for (TrapFlag* f : mListTrapFlag) f->UpdateTrapFlag(deltaTime);
  for (MonsterGeneral* m : mListMnsGeneral) m->UpdateMonster(deltaTime);
  for (TrapGeneral* t : mListTrapGeneral) t->UpdateTrap(deltaTime);
}

void RoomManager::ResetFlags() {
  for (TrapFlag* f : mListTrapFlag) f->InitFlagState(false);
}

// A star switched off stays in its list, so the next ReleaseAll still returns it.
void RoomManager::RemoveStar() {
  for (TrapGeneral* t : mListTrapGeneral)
    if (t->TRAP_ID == TrapId::STAR) t->SetObjEnable(false);
}

// Flags are compared by address, so a flag of another room would put all flags here down.
void RoomManager::CatchFlag(const TrapFlag& flag) {
  for (TrapFlag* f : mListTrapFlag) f->FLAG_ON = f == &flag;
}

namespace {

// The record of an object the writer emits, empty when it emits none. `skip` tells that the
// object and everything under it are left out.
std::string RecordOf(const engine::Object& object, bool& skip) {
  // An empty record has two meanings: with skip false the object writes nothing itself but its
  // children are still looked at; with skip true they are left out as well.
  skip = false;
  const CodeCreator* cc = object.GetComponent<CodeCreator>();
  if (!cc) return {};
  if (!cc->OUTPUT_FLG) {
    skip = true;
    return {};
  }
  return cc->CreateCode();
}

template <class T>
void AddIfMissing(std::vector<T*>& list, T* item) {
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

void RoomManager::CreateRoomCode() {
  RoomCodeWriter writer(RESPAWN_POS_X, RESPAWN_POS_Y);
  // Enters written objects that no list holds yet, such as those added since the last build.
  // Otherwise the InitRoom at the end would not release them, and they would stand beside their
  // rebuilt copies.
  auto note = [this](const engine::Object& o) {
    const CodeCreator* cc = o.GetComponent<CodeCreator>();
    switch (cc ? cc->TYPE : ObjTypeId::ZERO) {
      case ObjTypeId::BLOCK: AddIfMissing(mListBlock, o.GetComponent<Block>()); break;
      case ObjTypeId::NEEDLE: AddIfMissing(mListNeedle, o.GetComponent<Needle>()); break;
      case ObjTypeId::TRAP_FLAG: AddIfMissing(mListTrapFlag, o.GetComponent<TrapFlag>()); break;
      case ObjTypeId::MONSTER: AddIfMissing(mListMnsGeneral, o.GetComponent<MonsterGeneral>()); break;
      case ObjTypeId::TRAP: AddIfMissing(mListTrapGeneral, o.GetComponent<TrapGeneral>()); break;
      default: break;
    }
  };
  // Two levels cover what RoomBuilder makes: anchors in the room and objects attached to them.
  // Anything deeper is not written.
  for (engine::Object* child : GetObject().GetChildren()) {
    bool skip = false;
    const std::string record = RecordOf(*child, skip);
    if (skip) continue;
    writer.AddGroup(record);
    if (!record.empty()) note(*child);
    for (engine::Object* grandChild : child->GetChildren()) {
      const CodeCreator* cc = grandChild->GetComponent<CodeCreator>();
      if (!cc || !cc->OUTPUT_FLG) continue;
      const std::string attached = cc->CreateCode();
      if (attached.empty()) continue;
      writer.AddAttached(attached);
      note(*grandChild);
    }
  }
  // Only after the loop, since InitRoom releases the objects being walked and builds from the new
  // code.
  ROOM_CODE = writer.Code();
  InitRoom();
}

// The lists hold plain pointers to other objects' components, so a copied room needs each one
// changed to its counterpart; the loops go by reference to change the entries in place.
void RoomManager::RemapReferences(const engine::CloneMap& map) {
  for (auto& b : mListBlock) map.Fix(b);
  for (auto& n : mListNeedle) map.Fix(n);
  for (auto& f : mListTrapFlag) map.Fix(f);
  for (auto& m : mListMnsGeneral) map.Fix(m);
  for (auto& t : mListTrapGeneral) map.Fix(t);
}

}  // namespace gw
