/*
 * Checks the engine's object tree and its scene on their own, with no game code. A small component
 * writes a line to a shared log from each of its hooks, and the first test compares that log with
 * the exact order expected while a parent is switched on and off. The others move an object
 * between parents, copy a tree whose components point at objects, and load a scene over objects
 * marked to stay. Destroying and loading are finished by EndFrame, so the last test calls it after
 * each request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"

namespace {

// Shared by the probes of this file, copies included, and kept from one test to the next, so a
// test that compares it must clear it first.
std::vector<std::string> gEvents;

// A component that logs its hooks under its tag and holds one reference to an object, so that
// copying has something to remap.
class Probe : public engine::ComponentOf<Probe> {
 public:
  explicit Probe(std::string tag = "") : tag(std::move(tag)) { SetWantsUpdate(true); }
  std::string tag;
  engine::Object* ref = nullptr;
  // Called for a copied component: Fix turns a reference to an object inside the copied tree into
  // one to its copy and leaves a reference to anything else as it is.
  void RemapReferences(const engine::CloneMap& m) override { m.Fix(ref); }

 protected:
  void Awake() override { gEvents.push_back(tag + ":awake"); }
  void OnEnable() override { gEvents.push_back(tag + ":enable"); }
  void OnDisable() override { gEvents.push_back(tag + ":disable"); }
  void Start() override { gEvents.push_back(tag + ":start"); }
  void Update(float) override { gEvents.push_back(tag + ":update"); }
};

TEST(EngineScene, HooksRunInOrderAndOnlyWhileActive) {
  gEvents.clear();
  engine::Scene scene;
  engine::Object* parent = scene.CreateObject("parent");
  // Switched off before the probe is added; on an active object the probe would wake up at once.
  parent->SetActive(false);
  engine::Object* child = scene.CreateObject("child", parent);
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(gEvents.empty()) << "nothing runs on an inactive object";
  parent->SetActive(true);
  scene.UpdateComponents(0.016f);
  scene.UpdateComponents(0.016f);
  parent->SetActive(false);
  scene.UpdateComponents(0.016f);
  parent->SetActive(true);
  // Start waits for the first update and runs just before it. The third update comes while the
  // parent is off and leaves no trace. Switching on again gives enable alone, as awake and start
  // run once in a component's life.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update", "c:update",
                                               "c:disable", "c:enable"}));
  EXPECT_FALSE(child->GetComponent<Probe>() == nullptr);
}

TEST(EngineScene, ReparentingKeepsTheWorldPosition) {
  engine::Scene scene;
  engine::Object* a = scene.CreateObject("a");
  a->SetLocalPosition({3, 4, 0});
  engine::Object* b = scene.CreateObject("b");
  b->SetLocalPosition({10, -2, 0});
  engine::Object* o = scene.CreateObject("o", a);
  o->SetLocalPosition({1, 1, 0});
  // The object stands at (3 + 1, 4 + 1) = (4, 5) in the world. Seen from b at (10, -2) that is
  // (-6, 7).
  o->SetParent(b, true);
  EXPECT_FLOAT_EQ(o->GetLocalPosition().x, -6);
  EXPECT_FLOAT_EQ(o->GetLocalPosition().y, 7);
  EXPECT_FLOAT_EQ(o->GetWorldPosition().x, 4);
  EXPECT_FLOAT_EQ(o->GetWorldPosition().y, 5);
  // Under a mirrored parent the child's local frame is mirrored; the world position holds.
  o->SetParent(a, true);
  // Mirrored while o is back under a. Were o still its child, o would be thrown over to x = 10 + 6
  // = 16. Under the mirrored b, local x becomes (4 - 10) / -1 = 6, and the local scale of -1
  // cancels the parent's.
  b->SetLocalScale({-1, 1, 1});
  o->SetParent(b, true);
  EXPECT_FLOAT_EQ(o->GetLocalPosition().x, 6);
  EXPECT_FLOAT_EQ(o->GetLocalScale().x, -1);
  EXPECT_FLOAT_EQ(o->GetWorldPosition().x, 4);
  EXPECT_FLOAT_EQ(o->GetWorldPosition().y, 5);
}

TEST(EngineScene, CopiesRemapReferencesIntoTheCopy) {
  gEvents.clear();
  engine::Scene scene;
  engine::Object* tmpl = scene.CreateObject("tmpl");
  engine::Object* inner = scene.CreateObject("inner", tmpl);
  engine::Object* outside = scene.CreateObject("outside");
  auto* p = tmpl->AddComponent<Probe>("t");
  p->ref = inner;
  auto* q = inner->AddComponent<Probe>("i");
  q->ref = outside;
  // The object outside serves twice: as the parent of the copy and as the target of the inner
  // probe's reference. It is not part of the copied tree, so that reference must not change.
  engine::Object* copy = scene.Instantiate(*tmpl, outside);
  ASSERT_EQ(copy->GetChildren().size(), 1u);
  EXPECT_EQ(copy->GetComponent<Probe>()->ref, copy->GetChildren()[0]) << "points into the copy";
  EXPECT_EQ(copy->GetChildren()[0]->GetComponent<Probe>()->ref, outside) << "outside references stay";
  EXPECT_EQ(copy->GetParent(), outside);
  EXPECT_TRUE(copy->IsActiveInHierarchy());
}

TEST(EngineScene, DestroyAndSceneLoadKeepPersistentObjects) {
  engine::Scene::Register("test.empty", [](engine::Scene& s) { s.CreateObject("fresh"); });
  engine::Scene scene;
  engine::Object* keep = scene.CreateObject("keep");
  scene.DontDestroyOnLoad(keep);
  engine::Object* gone = scene.CreateObject("gone");
  scene.CreateObject("child", gone);
  scene.Destroy(gone);
  // A destroyed object can no longer be found by name, even before the frame ends.
  EXPECT_EQ(scene.Find("gone"), nullptr);
  scene.EndFrame();
  scene.RequestLoadScene("test.empty");
  scene.EndFrame();
  EXPECT_NE(scene.Find("keep"), nullptr);
  EXPECT_NE(scene.Find("fresh"), nullptr);
  // The kept object and the new scene's own one; the destroyed object and its child are gone.
  EXPECT_EQ(scene.GetRoots().size(), 2u);
}

}  // namespace
