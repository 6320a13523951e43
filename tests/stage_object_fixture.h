#pragma once
// A scene with the object pools and one room, for the tests of stage objects and rooms, and a
// stand-in slime that counts what its sensors report.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "objects/base_monster.h"
#include "objects/block.h"
#include "objects/collide_checker.h"
#include "objects/monster_general.h"
#include "objects/needle.h"
#include "objects/object_templates.h"
#include "objects/slime_contacts.h"
#include "objects/trap_flag.h"
#include "objects/trap_general.h"
#include "objects/obj_tmp_manager.h"
#include "stage/room_code.h"
#include "world/room_manager.h"
#include "world/room_template.h"

namespace gw::test {

class FakeSlime : public engine::ComponentOf<FakeSlime>, public SlimeContacts {
 public:
  int needles = 0;
  std::vector<TrapFlag*> flags;
  std::vector<BaseMonster*> monsters;
  std::vector<TrapGeneral*> traps;

  void HitNeedle() override { ++needles; }
  void HitTrapFlag(TrapFlag& flag) override { flags.push_back(&flag); }
  void HitMonster(BaseMonster& mns) override { monsters.push_back(&mns); }
  void HitTrap(TrapGeneral& trap) override { traps.push_back(&trap); }
};

struct StageObjectTest : ::testing::Test {
  engine::Scene scene;
  ObjTmpManager* pools = BuildObjTmpManager(scene);
  RoomManager* room = BuildRoomTemplate(scene, nullptr, pools);
  engine::Object& roomObj = room->GetObject();

  // Objects taken from the pools, put under parent (the room by default) and set up from a
  // record.
  Block* MakeBlock(std::string_view record, engine::Object* parent = nullptr) {
    Block* b = pools->GetFreeBlock();
    b->GetObject().SetParent(parent ? parent : &roomObj, false);
    b->InitBlock(record);
    return b;
  }
  Needle* MakeNeedle(std::string_view record, engine::Object* parent = nullptr) {
    Needle* n = pools->GetFreeNeedle();
    n->GetObject().SetParent(parent ? parent : &roomObj, false);
    n->InitNeedle(record);
    return n;
  }
  TrapFlag* MakeFlag(std::string_view record) {
    TrapFlag* f = pools->GetFreeTrapFlag();
    f->GetObject().SetParent(&roomObj, false);
    f->InitTrapFlag(record);
    return f;
  }
  MonsterGeneral* MakeMonster(std::string_view record) {
    MonsterGeneral* m = pools->GetFreeMnsGeneral();
    m->GetObject().SetParent(&roomObj, false);
    m->InitMonster(record);
    return m;
  }
  TrapGeneral* MakeTrap(std::string_view record) {
    TrapGeneral* t = pools->GetFreeTrapGeneral();
    t->GetObject().SetParent(&roomObj, false);
    t->InitTrap(record);
    return t;
  }

  // A slime with one sensor box of the given target covering (x, y) .. (x + w, y + h) in the room.
  FakeSlime* slime = nullptr;
  CollideChecker* MakeSensor(CollideChecker::TYPE target, float x, float y, float w = 0.5f, float h = 0.5f,
                             bool withSlime = true) {
    if (!slime) slime = scene.CreateObject("FakeSlime")->AddComponent<FakeSlime>();
    engine::Object* box = scene.CreateObject("Sensor", &slime->GetObject());
    box->SetLocalPosition({x, y, 0});
    box->AddComponent<engine::Collider>(engine::Rect{0, 0, w, h}, true);
    auto* checker = box->AddComponent<CollideChecker>();
    checker->CHECK_TARGET = target;
    if (withSlime) checker->UNIT_SLIME = slime;
    return checker;
  }

  static int PoolSize(const engine::Object* group) { return static_cast<int>(group->GetChildren().size()); }
};

// Records written from named fields, so that a test reads like the room it builds.
inline std::string BlockCode(const BlockRecord& r) { return WriteBlockRecord(r); }
inline std::string MonsterCode(const MonsterRecord& r) { return WriteMonsterRecord(r); }

}  // namespace gw::test
