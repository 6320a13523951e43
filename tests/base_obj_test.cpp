// The stage object base: updates gated on activity, positions in the parent's frame.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/scene.h"
#include "objects/base_obj.h"

namespace {

class Probe : public engine::ComponentOf<Probe, gw::BaseObj> {
 public:
  // Counts of the calls that got through the activity checks of UpdateObj() and UpdateObjBySec().
  int updates = 0, seconds = 0;

 protected:
  void SubUpdate(float) override { ++updates; }
  void SubUpdateBySec() override { ++seconds; }
};

TEST(BaseObj, UpdatesRunOnlyWhileTheObjectAndItsParentsAreActive) {
  engine::Scene scene;
  engine::Object* parent = scene.CreateObject("Parent");
  Probe* p = scene.CreateObject("Probe", parent)->AddComponent<Probe>();
  p->UpdateObj(0.1f);
  p->UpdateObjBySec();
  // The child's own flag stays on; an inactive parent is enough to block it.
  parent->SetActive(false);
  EXPECT_FALSE(p->IsObjEnable());
  p->UpdateObj(0.1f);
  p->UpdateObjBySec();
  parent->SetActive(true);
  // Now the parent is active and the object itself is off.
  p->SetObjEnable(false);
  p->UpdateObj(0.1f);
  // Of three UpdateObj() calls only the first counts.
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(p->seconds, 1);
}

TEST(BaseObj, PositionSettersClearTheDepth) {
  engine::Scene scene;
  Probe* p = scene.CreateObject("Probe")->AddComponent<Probe>();
  // A depth of 5 makes the clearing visible.
  p->GetObject().SetLocalPosition({1, 2, 5});
  p->SetPosX(3);
  EXPECT_EQ(p->GetObject().GetLocalPosition(), (engine::Vec3{3, 2, 0}));
  p->AddPosY(-0.5f);
  EXPECT_EQ(p->GetObject().GetLocalPosition(), (engine::Vec3{3, 1.5f, 0}));
  // The setters above already cleared the depth, so it is put back before AddPosX() is tried.
  p->GetObject().SetLocalPosition({1, 2, 5});
  p->AddPosX(1);
  p->SetPosY(4);
  EXPECT_EQ(p->GetObject().GetLocalPosition(), (engine::Vec3{2, 4, 0}));
  EXPECT_FALSE(p->IsLeft());  // the base has no facing
}

}  // namespace
