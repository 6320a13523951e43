/*
 * Checks how overlaps between a detector box and plain boxes become enter, stay and exit messages
 * on the detector's object. The fixture puts a unit sensor at the origin with a Recorder next to
 * its collider. The tests then place, switch or scale other boxes and call RunTriggerStep
 * themselves. The log is compared whole, so a missing, extra or misordered message fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace {

class Recorder : public engine::ComponentOf<Recorder> {
 public:
  std::vector<std::string> log;

 protected:
  void OnTriggerEnter(engine::Collider& o) override { log.push_back("enter " + o.GetObject().GetName()); }
  void OnTriggerStay(engine::Collider& o) override { log.push_back("stay " + o.GetObject().GetName()); }
  void OnTriggerExit(engine::Collider& o) override { log.push_back("exit " + o.GetObject().GetName()); }
};

struct TriggerTest : ::testing::Test {
  engine::Scene scene;
  engine::Object* sensor = nullptr;
  Recorder* rec = nullptr;
  engine::Object* Box(const char* name, float x, float y, bool detector = false) {
    engine::Object* o = scene.CreateObject(name);
    o->SetLocalPosition({x, y, 0});
    o->AddComponent<engine::Collider>(engine::Rect{0, 0, 1, 1}, detector);
    return o;
  }
  void SetUp() override {
    sensor = Box("sensor", 0, 0, true);
    rec = sensor->AddComponent<Recorder>();
  }
};

TEST_F(TriggerTest, BeginContinueEnd) {
  // The block spans x 0.5 to 1.5 against the sensor's 0 to 1, so the first step enters and the
  // second stays.
  engine::Object* block = Box("block", 0.5f, 0);
  scene.RunTriggerStep();
  scene.RunTriggerStep();
  block->SetLocalPosition({1.0f, 0, 0});  // touching edges do not overlap
  scene.RunTriggerStep();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter block", "stay block", "exit block"}));
}

TEST_F(TriggerTest, DetectorsDoNotSeeEachOther) {
  Box("other-sensor", 0.2f, 0.2f, true);
  scene.RunTriggerStep();
  EXPECT_TRUE(rec->log.empty());
}

TEST_F(TriggerTest, SwitchingABoxOffEndsTheContactAndOnAgainBeginsIt) {
  engine::Object* block = Box("block", 0.5f, 0);
  scene.RunTriggerStep();
  block->SetActive(false);
  // No step runs while the box is off, yet the contact must still end: the next step has to log an
  // exit and a new enter, not a stay.
  block->SetActive(true);
  scene.RunTriggerStep();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter block", "exit block", "enter block"}));
}

TEST_F(TriggerTest, BoxesFollowScaledParents) {
  engine::Object* parent = scene.CreateObject("parent");
  parent->SetLocalPosition({-3, 0, 0});
  parent->SetLocalScale({3, 1, 1});  // covers x -3 .. 0 once scaled
  engine::Object* box = scene.CreateObject("wide", parent);
  box->AddComponent<engine::Collider>(engine::Rect{0, 0, 1, 1}, false);
  scene.RunTriggerStep();
  EXPECT_TRUE(rec->log.empty());
  // The right edge moves from -3 + 3 = 0, which only touches the sensor, to -3 + 3.5 = 0.5, which
  // overlaps it.
  parent->SetLocalScale({3.5f, 1, 1});
  scene.RunTriggerStep();
  EXPECT_EQ(rec->log, (std::vector<std::string>{"enter wide"}));
}

}  // namespace
